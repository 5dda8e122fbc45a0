/*
 * Builds script objects from line tables and records each Script call on the current recorder. A
 * table built with first 0 is checked line by line and widened into one NUL-terminated 16-bit text
 * taken from the runtime allocator. Process-wide counters count completed constructions,
 * destructions and refusals. Refuse both records the error and throws.
 */
#include "runtime/script.h"

#include <cstring>
#include <new>

#include "runtime/allocator.h"
#include "runtime/recorder.h"

namespace {
// CurrentScriptCounters returns this by value, so callers get a snapshot.
zrk::ScriptCounters g_counters;

[[noreturn]] void Refuse(const char* name, const std::string& why) {
  const std::string text = "script \"" + std::string(name ? name : "") + "\": " + why;
  zrk::Recorder::Current().Error(text);
  ++g_counters.refused;
  throw EQ_ScriptError(text);
}
}  // namespace

EQ_Script::EQ_Script(const char** lines, int first, int totalLength) : lines_(lines), totalLength_(totalLength) {
  // A non-zero first skips every check: no name is read, text_ stays null and lineCount_ stays 0.
  if (first != 0) {
    ++g_counters.built;
    return;
  }
  if (lines == nullptr || lines[0] == nullptr) Refuse("", "the line table has no name");
  const char* name = lines[0];
  long long length = 0;
  int count = 0;
  for (const char** line = lines + 1; *line != nullptr; ++line) {
    const size_t n = std::strlen(*line);
    const char* feed = std::strchr(*line, '\n');
    // A line must end in its first line feed and hold no other. For "ab\n", strchr finds the feed
    // at 2, which is n - 1, so the line passes. For "a\nb\n", strchr finds 1, not 3, so the line
    // fails. An empty line fails as well.
    if (n == 0 || feed != *line + n - 1)
      Refuse(name, "line " + std::to_string(count + 1) + " does not end in exactly one line feed");
    length += static_cast<long long>(n);
    ++count;
  }
  if (length != totalLength)
    Refuse(name, "the lines hold " + std::to_string(length) + " characters, not the " + std::to_string(totalLength) +
                     " declared");
  // One 16-bit unit per byte plus the terminator: 12 characters take 26 bytes.
  void* block = MyAllocate((static_cast<size_t>(length) + 1) * sizeof(unsigned short));
  if (block == nullptr) {
    ++g_counters.refused;
    throw std::bad_alloc();
  }
  text_ = static_cast<unsigned short*>(block);
  // Each byte is zero-extended, not decoded, so a byte above 127 becomes one unit of the same
  // value.
  unsigned short* at = text_;
  for (const char** line = lines + 1; *line != nullptr; ++line)
    for (const char* c = *line; *c != '\0'; ++c) *at++ = static_cast<unsigned char>(*c);
  *at = 0;
  lineCount_ = count;
  ++g_counters.built;
}

EQ_Script::~EQ_Script() {
  MyFree(text_);
  ++g_counters.destroyed;
}

const unsigned short* EQ_Script::Script(const EQ_Script* script, const unsigned short* text, int n) {
  zrk::ScriptRecord record;
  record.textArgument = text;
  record.n = n;
  if (script != nullptr) {
    record.name = script->Name();
    record.lines = script->lineCount_;
    record.declaredLength = script->totalLength_;
    // A script built with a non-zero first has a null text_, which gives an empty recorded text
    // and a null return.
    for (const unsigned short* c = script->text_; c != nullptr && *c != 0; ++c)
      record.text.push_back(static_cast<char16_t>(*c));
  }
  zrk::Recorder::Current().scripts.push_back(std::move(record));
  return script != nullptr ? script->text_ : nullptr;
}

namespace zrk {
ScriptCounters CurrentScriptCounters() { return g_counters; }
}  // namespace zrk
