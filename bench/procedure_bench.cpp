// What one residual evaluation of a procedure call costs, per argument
// value: with its inputs unchanged (the object serves the outputs of its
// last call) against comparing its argument values with a block, and with
// an input changed (one call of an entry that returns at once).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/counters.h"
#include "procedures/procedure_template.h"
#include "runtime/procedure.h"
#include "runtime/variable.h"

namespace {

// A real and a real array in, a real out.
class Instant : public EQ_ProcedureTemplate<Instant, 2, 1, 1, EQ_ProcedureType_F, 2> {
 public:
  Instant(bool counting, int mode) { SetMode(counting, mode); }
  const char* ProcedureName() const override { return "QVB_INSTANT"; }
  const char* DLLName() const override { return "qvbench"; }
  static int Type(int) { return 4; }
  static int Dimensions(int i) { return i == 1 ? 1 : 0; }
  static bool IsVariableInput(int) { return false; }
};

long long g_entered = 0;

// The entry: counts itself, leaves the status it was given and returns.
void InstantEntry(double*, int*, double*, int*, int*, int*, int*, int*, double*, int*, double*, int*, int*, int*) {
  ++g_entered;
}

void* Lookup(const char* entry) {
  return std::strcmp(entry, "QVB_INSTANT") == 0 ? reinterpret_cast<void*>(&InstantEntry) : nullptr;
}

// A call over one scalar, `n` array elements and its output: n + 2 values.
struct Call {
  EQ_REALVARIABLE t, y;
  std::vector<std::unique_ptr<EQ_REALVARIABLE>> z;
  Instant* call = nullptr;
  std::vector<double> residuals = std::vector<double>(1);

  explicit Call(int n) {
    zrk::RegisterProcedureLibrary("qvbench", 1u << 2, &Lookup);
    for (int k = 0; k < n; ++k) z.push_back(std::make_unique<EQ_REALVARIABLE>());
    call = new Instant(false, 0);
    for (int pass = 0; pass < 2; ++pass) {
      call->Argument(t);
      call->Argument();
      call->SetDimensionSize(n);
      for (auto& element : z) call->Element(*element);
      call->Argument(y);
      call->LastArgument();
    }
  }
  ~Call() {
    call->Release();
    zrk::UnregisterProcedureLibrary("qvbench");
  }
  int Residual() {
    int count = 0;
    return call->Residuals(residuals.data(), count);
  }
};

// Items are the call's argument values; a run that did not make the calls
// it is about is no measurement.
void Count(benchmark::State& state, long long entered, long long expected) {
  bench::Counters(state, static_cast<double>(state.range(0) + 2));
  if (entered != expected) state.SkipWithError("the entry was not entered as often as expected");
}

void ResidualUnchanged(benchmark::State& state) {
  Call c(static_cast<int>(state.range(0)));
  if (c.Residual() < 0) state.SkipWithError("the call failed");
  const long long before = g_entered;
  for (auto _ : state) benchmark::DoNotOptimize(c.Residual());
  Count(state, g_entered - before, 0);
}

void ResidualChanged(benchmark::State& state) {
  Call c(static_cast<int>(state.range(0)));
  double t = 300.0;
  const long long before = g_entered;
  for (auto _ : state) {
    t = t == 300.0 ? 301.0 : 300.0;
    c.t.SetCurrentValue(SUValue(t));
    benchmark::DoNotOptimize(c.Residual());
  }
  Count(state, g_entered - before, static_cast<long long>(state.iterations()));
}

// The reference of change detection: the call's n + 2 argument values
// compared, one double after the other, with the block that holds them.
void CompareBlock(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0)) + 2;
  std::vector<double> block(n, 300.0), values(n, 300.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(values.data());
    bool changed = false;
    for (size_t k = 0; k < n; ++k) changed |= !(block[k] == values[k]);
    benchmark::DoNotOptimize(changed);
  }
  bench::Counters(state, static_cast<double>(n));
}

}  // namespace

BENCHMARK(CompareBlock)->Arg(10)->Arg(100);
BENCHMARK(ResidualUnchanged)->Arg(10)->Arg(100);
BENCHMARK(ResidualChanged)->Arg(10)->Arg(100);
