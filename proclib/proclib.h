// A procedure library of our own that stands in for the outside property and
// utility libraries. Each entry knows only its own argument list (types and
// numbers of dimensions, as a signature text) and decodes the argument block
// from what crosses the boundary: offsets, dimension sizes and counts. It
// computes every output element from all input values:
//
//   u_j   the numeric value of input value j (0-based, declaration order):
//         a real as it is, an integer as a real, a text as TextValue(text)
//   S     = sum over j of (j + 1) * u_j
//   F_e   = (e + 1) * S + sum over real inputs j of u_j^2 / (e + 2)
//   dF_e/du_j = (e + 1) * (j + 1) + 2 u_j / (e + 2) for a real input, else 0
//
// for output element e (0-based, all output arguments in order), and returns
// those derivatives when called with code 4. Every call is recorded; in the
// process an entry can be told to fail, to write its inputs back, to return
// NaN or scaled values, or to run a hook.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace proclib {

// An entry's own description: its signature text lists the arguments, inputs
// then outputs separated by "/", each as TYPE or TYPE:DIMENSIONS (type 2
// integer, 4 real, 5 text): "4 4 4:1 / 4".
struct EntryInfo {
  const char* library;
  const char* name;
  int version;     // 1, 2 or 4
  bool fortran;    // false: the C convention
  const char* signature;
};

struct Value {
  int type = 4;  // 2, 4 or 5
  double number = 0.0;
  std::string text;
};

// What one call received and returned.
struct Call {
  std::string entry;
  int code = 0;
  std::vector<Value> inputs;        // input values in declaration order
  std::vector<int> inputOffsets;    // as passed
  std::vector<int> outputOffsets;
  std::vector<int> sizes;           // every dimension size, inputs then outputs
  int outputElements = 0;           // as passed (14 arguments) or from the sizes
  int inputValues = 0;
  int derivativeCount = 0;          // version 4
  std::vector<int> derivativeRows, derivativeColumns;
  std::vector<double> found;        // the outputs as the block held them before the call
  std::vector<double> outputs;      // as written
  int status = 1;
};

// Behaviour of an entry in this process.
struct Behaviour {
  int status = 1;                 // the status word it leaves
  bool writeBack = false;         // adds writeBackDelta to the real inputs
  double writeBackDelta = 0.0;
  std::vector<int> writeBackValues;  // of these input values only (empty: all)
  std::string textBack;           // written over every text input when not empty
  bool nan = false;               // outputs NaN
  double scale = 1.0;             // multiplies every output
  std::function<void(Call&, double* outputs)> hook;  // last, with the outputs in the block
};

// The numeric value of a text: sum of its bytes times their 1-based
// positions, modulo 997, divided by 100.
double TextValue(const std::string& text);
// F_e and dF_e/du_j for the given input values.
double Output(const std::vector<Value>& inputs, int e);
double Derivative(const std::vector<Value>& inputs, int e, int j);

// The calls made in this process (in-process entries only), and their reset.
std::vector<Call>& Calls();
Behaviour& BehaviourOf(const std::string& entry);
void Reset();

// Serves one call of an entry with the 14-argument or 16-argument signature.
void Serve14(const EntryInfo& info, double* blockIn, int* sizes, double* blockOut, int* outputSizes,
             int* inputOffsets, int* outputOffsets, int* status, int* auxWord, double* auxReals, int* auxCount,
             double* derivatives, int* outputElements, int* inputValues, int* code);
void Serve16(const EntryInfo& info, int* code, double* blockIn, int* sizes, double* blockOut, int* outputSizes,
             int* inputOffsets, int* outputOffsets, int* auxWord, double* auxReals, int* auxCount,
             int* derivativeCount, int* derivativeRows, int* derivativeColumns, int* scratch, double* derivatives,
             int* status);

// Registers the four libraries with the runtime, served in this process.
void RegisterInProcess();
void UnregisterInProcess();

}  // namespace proclib
