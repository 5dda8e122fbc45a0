// UTF-8 as the user's names and the model's texts hold it: the sequences
// that are well formed, the characters the command shows escaped, and the
// one form in which the command shows any text.
#pragma once

#include <cstddef>
#include <string_view>

namespace host {

// The length of the well-formed UTF-8 sequence at text[k], or 0: no overlong
// forms, no surrogates, nothing above U+10FFFF.
size_t Utf8Length(std::string_view text, size_t k);

// The 1-based place of the first byte that starts no well-formed sequence,
// or 0 when the whole text is UTF-8.
size_t FirstNonUtf8Byte(std::string_view text);

// The version of the Unicode Character Database that NotShown's table comes
// from.
inline constexpr char kUnicodeVersion[] = "15.1.0";

// Whether the character is of the general categories Cc (the C0 and C1
// controls and DEL), Cf (format characters: the bidirectional marks,
// embeddings, overrides and isolates that reorder what follows, the
// zero-width characters, the soft hyphen, the tag characters ...), Zl or Zp
// (the line and paragraph separators), as kUnicodeVersion gives them. They
// take in the controls a terminal acts on and the format characters that
// reorder or hide text, but not every character a terminal shows nothing
// for: a variation selector, U+034F or a Hangul filler is none of them.
bool NotShown(char32_t code);

// The longest form ShownAt writes: "\U000E0001".
inline constexpr size_t kLongestShown = 10;

// The form in which the character or stray byte at text[k] is shown, written
// to `out` (room for kLongestShown bytes, no terminating NUL); gives its
// length, and in `taken` the number of bytes of `text` it stands for. A
// character that is not NotShown, the backslash excepted, stands as it is;
// the others are escaped, so that two different texts never give the same
// shown text:
//   \\                a backslash
//   \t, \n            a tab, a line end
//   \xNN              another C0 control or DEL (NN below 80), or a byte
//                     that starts no well-formed sequence (NN 80 and above)
//   \uNNNN            any other character NotShown up to U+FFFF
//   \UNNNNNNNN        one above U+FFFF (\U000E0001), always eight digits
// Allocates nothing: the message that memory ran out uses it.
size_t ShownAt(std::string_view text, size_t k, char* out, size_t& taken);

}  // namespace host
