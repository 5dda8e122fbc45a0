// What one complete drive of each exported type costs, with 10, 100 and 1000
// components where the type holds a component list: the whole drive, and its
// assignment rounds, counting pass, expression pass and the host's checks
// apart (counters of the same run), against writing the same token stream
// and incidence into buffers allocated beforehand, the limit of any
// implementation. A type that reaches into a holder's properties is driven
// without one, as the sweep drives it: its unresolved references are the
// only errors allowed. Then a first drive of each count parameter that makes
// many sub-models or terms, at a tenth of its size and at its size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/counters.h"
#include "host/driver.h"
#include "runtime/recorder.h"

namespace {

const host::ModelLibrary& Library() {
  static const host::ModelLibrary* library = new host::ModelLibrary();
  return *library;
}

std::vector<std::string> Components(int n) {
  std::vector<std::string> names;
  // Appended rather than "C" + ...: GCC 12's -Wrestrict misreads the insert
  // at the front of a temporary at -O3.
  for (int k = 1; k <= n; ++k) names.push_back(std::string("C").append(std::to_string(k)));
  return names;
}

// The error of a reference that has no holder to reach into.
bool Unresolved(const std::string& error) {
  return error.rfind("reference ", 0) == 0 &&
         error.find("has no enclosing container") != std::string::npos;
}

// A created type with its component list given and driven once; false with
// the state skipped when it cannot be driven.
bool Prepare(benchmark::State& state, host::Session& session, const std::string& type, int components) {
  if (!session.Create(Library(), type)) {
    state.SkipWithError(("cannot create " + type).c_str());
    return false;
  }
  if (session.root()->HeldComponentList() != nullptr) session.SetComponents("", Components(components));
  session.Drive();
  for (const std::string& error : session.recorder().errors)
    if (!Unresolved(error)) {
      state.SkipWithError((type + ": " + error).c_str());
      return false;
    }
  return true;
}

void Drive(benchmark::State& state, const std::string& type, int components) {
  host::Session session;
  if (!Prepare(state, session, type, components)) return;
  bench::PartTimes sum;
  sum.Follow(session);
  for (auto _ : state) {
    sum.Start();
    session.Drive();
  }
  bench::Counters(state, static_cast<double>(session.recorder().tokens.size()), sum);
}

void Write(benchmark::State& state, const std::string& type, int components) {
  host::Session session;
  if (!Prepare(state, session, type, components)) return;
  const std::vector<zrk::TokenRecord> tokens = session.recorder().tokens;
  const std::vector<int> rows(session.incidenceRows().begin(),
                              session.incidenceRows().begin() + session.incidenceEntries());
  const std::vector<int> columns(session.incidenceColumns().begin(),
                                 session.incidenceColumns().begin() + session.incidenceEntries());
  std::vector<zrk::TokenRecord> tokenBuffer(tokens.size());
  std::vector<int> rowBuffer(rows.size()), columnBuffer(columns.size());
  for (auto _ : state) {
    for (size_t k = 0; k < tokens.size(); ++k) tokenBuffer[k] = tokens[k];
    for (size_t k = 0; k < rows.size(); ++k) {
      rowBuffer[k] = rows[k];
      columnBuffer[k] = columns[k];
    }
    benchmark::DoNotOptimize(tokenBuffer.data());
    benchmark::DoNotOptimize(rowBuffer.data());
    benchmark::DoNotOptimize(columnBuffer.data());
    benchmark::ClobberMemory();
  }
  bench::Counters(state, static_cast<double>(tokens.size()));
}

// A first drive of a type whose count parameter asks for many sub-models or
// terms (two components): each is made, given its list and driven once,
// in a session of its own each iteration (made and dropped outside the
// time). Time that grows faster than the count is a walk of the whole tree
// per sub-model made.
void CountDrive(benchmark::State& state, const std::string& type, const std::string& count, int n) {
  bench::PartTimes sum;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<host::Session>();
    if (!session->Create(Library(), type) || !session->SetComponents("", {"A", "B"}) ||
        !session->Set(count, std::to_string(n))) {
      state.SkipWithError(("cannot set " + type + " " + count).c_str());
      break;
    }
    sum.Follow(*session);
    sum.Start();
    state.ResumeTiming();
    session->Drive();
    state.PauseTiming();
    const std::vector<std::string>& errors = session->recorder().errors;
    const auto error = std::find_if(errors.begin(), errors.end(), [](const std::string& e) { return !Unresolved(e); });
    if (error != errors.end()) {
      state.SkipWithError((type + ": " + *error).c_str());
      break;
    }
    session.reset();
    state.ResumeTiming();
  }
  bench::Counters(state, n, sum);
}

// The counts of sub-models and terms, at a tenth of the size and at the size.
struct Count {
  const char* type;
  const char* parameter;
  int n;
};
constexpr Count kCounts[] = {{"LHHWRXNPARAM", "NADSTERM", 30000},
                             {"GLHHWCLSPARAM", "NADSTERM", 30000},
                             {"VEXPLUGRXNRATE", "NPOINTS", 3000},
                             {"VEXRXNCONTAINER", "IMAXCFGS", 3000}};

// Whether the type holds a component list (the sizes only matter then).
bool HoldsList(const std::string& type) {
  host::Session session;
  return session.Create(Library(), type) && session.root()->HeldComponentList() != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (!Library().ok()) {
    std::fprintf(stderr, "drive_bench: %s\n", Library().error().c_str());
    return 1;
  }
  for (const host::ModelLibrary::TypeName& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported) continue;
    const std::vector<int> sizes = HoldsList(t.name) ? std::vector<int>{10, 100, 1000} : std::vector<int>{10};
    for (int components : sizes) {
      const std::string suffix = t.name + "/" + std::to_string(components);
      benchmark::RegisterBenchmark(("Drive/" + suffix).c_str(), Drive, t.name, components);
      benchmark::RegisterBenchmark(("Write/" + suffix).c_str(), Write, t.name, components);
    }
  }
  for (const Count& c : kCounts)
    for (int n : {c.n / 10, c.n})
      benchmark::RegisterBenchmark(
          ("Count/" + std::string(c.type) + "." + c.parameter + "/" + std::to_string(n)).c_str(), CountDrive,
          std::string(c.type), std::string(c.parameter), n)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
