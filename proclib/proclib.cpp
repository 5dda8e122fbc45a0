/*
 * Serves one call of a test entry. Serve14 or Serve16 builds a Serving, which parses the entry's
 * signature text, finds each input and output argument in the caller's blocks from the offsets and
 * dimension sizes, and reads the inputs. Compute writes F_e into every output element and applies
 * the entry's Behaviour. The Serve function then fills the derivatives for code 4. Finish runs the
 * hook, sets the status word and appends the Call to the record. Behaviours and Calls are
 * function-local statics that all entries share until Reset.
 */
#include "proclib/proclib.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>

namespace proclib {

namespace {

// Width of one text field in bytes. Fortran texts sit 40 bytes apart in the block, and C texts are
// read up to 40 characters.
constexpr int kField = 40;

struct Arg {
  int type;
  int dimensions;
};

struct Signature {
  std::vector<Arg> inputs, outputs;
};

// Splits the text on whitespace: each word before "/" is an input and each word after it is an
// output. atoi stops at the colon, so "4:1" gives type 4 with 1 dimension, and "4 4:2 / 4" yields
// inputs {4,0} and {4,2} and output {4,0}. A null text yields no arguments.
Signature Parse(const char* text) {
  Signature s;
  std::istringstream in(text ? text : "");
  std::string word;
  bool outputs = false;
  while (in >> word) {
    if (word == "/") {
      outputs = true;
      continue;
    }
    Arg a{std::atoi(word.c_str()), 0};
    const size_t colon = word.find(':');
    if (colon != std::string::npos) a.dimensions = std::atoi(word.c_str() + colon + 1);
    (outputs ? s.outputs : s.inputs).push_back(a);
  }
  return s;
}

// Held as a function-local static, so the map exists whenever an entry is first served, regardless
// of the order of static initialisation.
std::map<std::string, Behaviour>& Behaviours() {
  static std::map<std::string, Behaviour> behaviours;
  return behaviours;
}

// Drops trailing blanks and NULs from a fixed Fortran field; a field of only blanks gives an empty
// text.
std::string Trimmed(const char* field, int length) {
  int n = length;
  while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0')) --n;
  return std::string(field, static_cast<size_t>(n));
}

// Reads at most kField characters, so a C text with no NUL in its first 40 bytes is cut there.
std::string CText(const char* text) { return std::string(text, strnlen(text, kField)); }

// Fortran fields are padded with blanks and C fields with NULs. At most 39 characters are copied,
// so the last byte keeps its padding and a C text stays terminated.
void PutText(char* field, const std::string& text, bool fortran) {
  std::memset(field, fortran ? ' ' : '\0', kField);
  std::memcpy(field, text.data(), text.size() < static_cast<size_t>(kField) - 1 ? text.size() : kField - 1);
}

// One argument's elements in the block.
struct Place {
  char* area;
  int count;
};

// The element count of an array from its consecutive dimension sizes: sizes {3, 2} give 6, and
// zero dimensions give 1.
int Product(const int* sizes, int dimensions) {
  int n = 1;
  for (int d = 0; d < dimensions; ++d) n *= sizes[d];
  return n;
}

// Decodes, computes, writes back and records one call.
class Serving {
 public:
  Serving(const EntryInfo& info, double* blockIn, int* sizes, double* blockOut, int* outputSizes, int* inputOffsets,
          int* outputOffsets)
      : info_(info), signature_(Parse(info.signature)), base_(info.fortran ? 1 : 0) {
    call_.entry = info.name;
    // s walks the shared sizes array. Each input consumes as many entries as it has dimensions, in
    // declaration order, so an input "4:2" after a scalar reads sizes[0] and sizes[1].
    int s = 0;
    for (size_t i = 0; i < signature_.inputs.size(); ++i) {
      const Arg& a = signature_.inputs[i];
      call_.inputOffsets.push_back(inputOffsets[i]);
      const int n = a.dimensions > 0 ? Product(sizes + s, a.dimensions) : 1;
      for (int d = 0; d < a.dimensions; ++d) call_.sizes.push_back(sizes[s + d]);
      s += a.dimensions;
      // Offsets count doubles from the start of the block and are 1-based in the Fortran
      // convention, hence the subtraction of base_: Fortran offset 1 is blockIn[0]. Integers and
      // texts are then read from that byte address at their own strides.
      inputs_.push_back({reinterpret_cast<char*>(blockIn + inputOffsets[i] - base_), n});
    }
    s = 0;
    for (size_t o = 0; o < signature_.outputs.size(); ++o) {
      const Arg& a = signature_.outputs[o];
      call_.outputOffsets.push_back(outputOffsets[o]);
      const int n = a.dimensions > 0 ? Product(outputSizes + s, a.dimensions) : 1;
      for (int d = 0; d < a.dimensions; ++d) call_.sizes.push_back(outputSizes[s + d]);
      s += a.dimensions;
      outputs_.push_back({reinterpret_cast<char*>(blockOut + outputOffsets[o] - base_), n});
      call_.outputElements += n;
    }
    // The outputs are captured before Compute overwrites them, so found shows what the caller left
    // in the block.
    for (const Place& p : outputs_)
      for (int k = 0; k < p.count; ++k) {
        double x = 0.0;
        std::memcpy(&x, p.area + 8 * k, sizeof x);
        call_.found.push_back(x);
      }
    // Inputs are read here, before Compute and any write-back, so Output sees the values as passed
    // and inputValues counts every element of every input.
    ReadInputs();
    call_.inputValues = static_cast<int>(call_.inputs.size());
  }

  Call& call() { return call_; }

  void Compute(int code) {
    call_.code = code;
    Behaviour& b = BehaviourOf(info_.name);
    int e = 0;
    for (const Place& p : outputs_)
      for (int k = 0; k < p.count; ++k, ++e) {
        // e counts elements across all output arguments, so a second scalar output is e = 1. nan
        // takes precedence over scale.
        double f = b.nan ? std::numeric_limits<double>::quiet_NaN() : Output(call_.inputs, e) * b.scale;
        std::memcpy(p.area + 8 * k, &f, sizeof f);
        call_.outputs.push_back(f);
      }
    // Write-back runs after the outputs are computed, so changed inputs do not affect this call's
    // outputs.
    if (b.writeBack || !b.textBack.empty()) WriteBack(b);
    call_.status = b.status;
  }

  void Finish(int* status) {
    Behaviour& b = BehaviourOf(info_.name);
    // The hook runs before the status word is copied and the call is recorded, so any change it
    // makes to call_, its status included, is both returned and recorded.
    if (b.hook) {
      double* first = outputs_.empty() ? nullptr : reinterpret_cast<double*>(outputs_.front().area);
      b.hook(call_, first);
    }
    *status = call_.status;
    Calls().push_back(call_);
  }

 private:
  void ReadInputs() {
    for (size_t i = 0; i < signature_.inputs.size(); ++i) {
      const Arg& a = signature_.inputs[i];
      const Place& p = inputs_[i];
      for (int k = 0; k < p.count; ++k) {
        Value v;
        v.type = a.type;
        // Types 2 and 3 are 4-byte integers at a 4-byte stride, and type 4 is a double at an
        // 8-byte stride. Any other type is taken as text and given the numeric value of TextValue.
        if (a.type == 4) {
          std::memcpy(&v.number, p.area + 8 * k, sizeof v.number);
        } else if (a.type == 2 || a.type == 3) {
          int x = 0;
          std::memcpy(&x, p.area + 4 * k, sizeof x);
          v.number = x;
        } else {
          v.text = Text(p, k, a.dimensions > 0);
          v.number = TextValue(v.text);
        }
        call_.inputs.push_back(v);
      }
    }
  }

  // Texts: a 40-character field in the Fortran convention; in the C
  // convention a scalar in place and an array's elements through its table
  // of text pointers.
  char* Field(const Place& p, int k, bool array) const {
    // Fortran texts and C scalar texts lie in place at 40-byte strides. A C text array holds
    // pointers instead, and its k-th pointer may be null.
    if (info_.fortran || !array) return p.area + kField * k;
    char* text = nullptr;
    std::memcpy(&text, p.area + sizeof(char*) * static_cast<size_t>(k), sizeof text);
    return text;
  }

  std::string Text(const Place& p, int k, bool array) const {
    const char* field = Field(p, k, array);
    if (field == nullptr) return "";
    return info_.fortran ? Trimmed(field, kField) : CText(field);
  }

  void WriteBack(const Behaviour& b) {
    int value = 0;
    for (size_t i = 0; i < signature_.inputs.size(); ++i) {
      const Arg& a = signature_.inputs[i];
      const Place& p = inputs_[i];
      for (int k = 0; k < p.count; ++k, ++value) {
        // value numbers the input elements across all inputs, in the same order as call_.inputs,
        // and an empty writeBackValues selects every one. Only type 4 receives the delta and only
        // type 5 the text; integers are left unchanged.
        bool chosen = b.writeBackValues.empty();
        for (int v : b.writeBackValues) chosen = chosen || v == value;
        if (!chosen) continue;
        if (a.type == 4 && b.writeBack) {
          double x = 0.0;
          std::memcpy(&x, p.area + 8 * k, sizeof x);
          x += b.writeBackDelta;
          std::memcpy(p.area + 8 * k, &x, sizeof x);
        } else if (a.type == 5 && !b.textBack.empty()) {
          if (char* field = Field(p, k, a.dimensions > 0)) PutText(field, b.textBack, info_.fortran);
        }
      }
    }
  }

  const EntryInfo& info_;
  Signature signature_;
  int base_;
  std::vector<Place> inputs_, outputs_;
  Call call_;
};

}  // namespace

// Example: "AB" gives 65 * 1 + 66 * 2 = 197, and 197 % 997 = 197, so the value is 1.97. Results
// lie in [0, 9.96], and an empty text gives 0.
double TextValue(const std::string& text) {
  long sum = 0;
  for (size_t k = 0; k < text.size(); ++k) sum += static_cast<unsigned char>(text[k]) * static_cast<long>(k + 1);
  return static_cast<double>(sum % 997) / 100.0;
}

// Example: a real 2 followed by an integer 3 gives S = 1*2 + 2*3 = 8 and squares 4, so F_0 = 8 +
// 4/2 = 10 and F_1 = 16 + 4/3.
double Output(const std::vector<Value>& inputs, int e) {
  double s = 0.0, squares = 0.0;
  for (size_t j = 0; j < inputs.size(); ++j) {
    s += static_cast<double>(j + 1) * inputs[j].number;
    if (inputs[j].type == 4) squares += inputs[j].number * inputs[j].number;
  }
  return (e + 1) * s + squares / (e + 2);
}

double Derivative(const std::vector<Value>& inputs, int e, int j) {
  // An out-of-range j or a non-real input gives 0. For a real u_0 = 2, dF_0/du_0 = 1*1 + 2*2/2 =
  // 3.
  if (j < 0 || static_cast<size_t>(j) >= inputs.size() || inputs[static_cast<size_t>(j)].type != 4) return 0.0;
  return (e + 1) * (j + 1) + 2.0 * inputs[static_cast<size_t>(j)].number / (e + 2);
}

std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

// operator[] inserts a default Behaviour (status 1, no changes) for an entry not yet configured,
// so this look-up never fails.
Behaviour& BehaviourOf(const std::string& entry) { return Behaviours()[entry]; }

void Reset() {
  Calls().clear();
  Behaviours().clear();
}

void Serve14(const EntryInfo& info, double* blockIn, int* sizes, double* blockOut, int* outputSizes,
             int* inputOffsets, int* outputOffsets, int* status, int* auxWord, double* auxReals, int* auxCount,
             double* derivatives, int* outputElements, int* inputValues, int* code) {
  Serving s(info, blockIn, sizes, blockOut, outputSizes, inputOffsets, outputOffsets);
  Call& c = s.call();
  s.Compute(*code);
  // Counts that disagree with the layout are a fault of the caller.
  if (*outputElements != c.outputElements || *inputValues != c.inputValues) c.status = -2;
  // The derivatives are filled row by row, one row of inputValues entries per output element. With
  // 3 input values, dF_1/du_2 lands at index 1*3 + 2 = 5.
  if (*code == 4 && derivatives != nullptr)
    for (int e = 0; e < c.outputElements; ++e)
      for (int j = 0; j < c.inputValues; ++j) derivatives[e * c.inputValues + j] = Derivative(c.inputs, e, j);
  s.Finish(status);
}

void Serve16(const EntryInfo& info, int* code, double* blockIn, int* sizes, double* blockOut, int* outputSizes,
             int* inputOffsets, int* outputOffsets, int* auxWord, double* auxReals, int* auxCount,
             int* derivativeCount, int* derivativeRows, int* derivativeColumns, int* scratch, double* derivatives,
             int* status) {
  Serving s(info, blockIn, sizes, blockOut, outputSizes, inputOffsets, outputOffsets);
  Call& c = s.call();
  s.Compute(*code);
  // Version 4 names the wanted derivatives as 1-based (row, column) pairs: the row is the output
  // element and the column the input value. Pair e gets its value in derivatives[e] only when code
  // is 4, and no pair is recorded unless both lists are present.
  c.derivativeCount = *derivativeCount;
  for (int e = 0; e < *derivativeCount && derivativeRows != nullptr && derivativeColumns != nullptr; ++e) {
    c.derivativeRows.push_back(derivativeRows[e]);
    c.derivativeColumns.push_back(derivativeColumns[e]);
    if (*code == 4 && derivatives != nullptr)
      derivatives[e] = Derivative(c.inputs, derivativeRows[e] - 1, derivativeColumns[e] - 1);
  }
  s.Finish(status);
}

}  // namespace proclib
