#!/usr/bin/env python3
"""Gives the first entry of an ELF file's dynamic section that has one tag
another tag, in place: retag_dynamic.py FILE FROM TO, tags by name.

A test plugin needs two run paths that differ, a DT_RPATH beside its
DT_RUNPATH, and the linker writes only one of them."""
import struct
import sys

TAGS = {"DT_RPATH": 15, "DT_RUNPATH": 29, "DT_AUXILIARY": 0x7FFFFFFD}
PT_DYNAMIC = 2


def main(path, old, new):
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        if data[:4] != b"\x7fELF":
            sys.exit(f"{path}: not an ELF file")
        wide = data[4] == 2
        order = "<" if data[5] == 1 else ">"
        word = "Q" if wide else "I"
        signed = "q" if wide else "i"
        size = 8 if wide else 4
        table = struct.unpack_from(order + word, data, 32 if wide else 28)[0]
        entry, count = struct.unpack_from(order + "HH", data, 54 if wide else 42)
        for k in range(count):
            at = table + k * entry
            if struct.unpack_from(order + "I", data, at)[0] != PT_DYNAMIC:
                continue
            offset = struct.unpack_from(order + word, data, at + (8 if wide else 4))[0]
            length = struct.unpack_from(order + word, data, at + (32 if wide else 16))[0]
            for e in range(offset, offset + length, 2 * size):
                if struct.unpack_from(order + signed, data, e)[0] == TAGS[old]:
                    struct.pack_into(order + signed, data, e, TAGS[new])
                    f.seek(0)
                    f.write(data)
                    return
        sys.exit(f"{path}: no {old} in its dynamic section")


if __name__ == "__main__":
    main(*sys.argv[1:4])
