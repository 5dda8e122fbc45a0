// UTF-8 as the user's names and the model's texts hold it: the sequences
// that are well formed, and the characters a terminal acts on instead of
// showing.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// The length of the well-formed UTF-8 sequence at text[k], or 0: no overlong
// forms, no surrogates, nothing above U+10FFFF.
size_t Utf8Length(const std::string& text, size_t k);

// The 1-based place of the first byte that starts no well-formed sequence,
// or 0 when the whole text is UTF-8.
size_t FirstNonUtf8Byte(const std::string& text);

// The code point of the character above U+007F that a terminal acts on
// instead of showing, for the well-formed sequence of `n` bytes at text[k],
// or 0. The C1 controls (U+0080 to U+009F) start escape sequences as the C0
// ones do; the line and paragraph separators break lines; the bidirectional marks, embeddings,
// overrides and isolates (U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069) reorder what follows, and the zero-width characters (U+200B to
// U+200D, U+FEFF) hide where one name ends and the next begins.
unsigned ActedOnAt(const std::string& text, size_t k, size_t n);

}  // namespace host
