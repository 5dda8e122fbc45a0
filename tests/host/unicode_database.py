#!/usr/bin/env python3
"""Writes a C++ header of the build machine's Unicode database for the host
tests: its version, every run of consecutive code points of the general
categories Cc, Cf, Zl and Zp, and every run of unassigned ones (Cn), read
from python3's unicodedata. The build runs it on the build machine, so that
a test program built for another system (the Windows one, run under wine)
compares with the same database.

    unicode_database.py OUTPUT
"""
import sys
import unicodedata

CATEGORIES = ("Cc", "Cf", "Zl", "Zp")


def runs(categories):
    found = []
    for code in range(0x110000):
        category = unicodedata.category(chr(code))
        if category not in categories:
            continue
        if found and found[-1][1] == code - 1 and found[-1][2] == category:
            found[-1][1] = code
        else:
            found.append([code, code, category])
    return found


def rows(found):
    return "".join(f"    {{0x{first:04X}, 0x{last:04X}, \"{category}\"}},\n" for first, last, category in found)


def main():
    text = (
        "// Written by tests/host/unicode_database.py from the build machine's Unicode\n"
        "// database (python3's unicodedata): every run of the general categories\n"
        f"// {', '.join(CATEGORIES)}, and every run of unassigned code points (Cn).\n"
        "#pragma once\n\n"
        "namespace unicodedatabase {\n\n"
        "struct Run {\n  char32_t first, last;\n  const char* category;\n};\n\n"
        f"inline constexpr char kVersion[] = \"{unicodedata.unidata_version}\";\n"
        f"inline constexpr Run kRuns[] = {{\n{rows(runs(CATEGORIES))}}};\n"
        f"inline constexpr Run kUnassigned[] = {{\n{rows(runs(('Cn',)))}}};\n\n"
        "}  // namespace unicodedatabase\n"
    )
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write(text)


if __name__ == "__main__":
    main()
