// Quorvel250_1.dll as a Windows host meets it: loaded with LoadLibrary, its
// frame found with GetProcAddress, its export and import tables read from
// the loaded image, its resources and version block read through the system.
// Built for the Windows target only.
#if defined(_WIN32)

#include <gtest/gtest.h>

#include "runtime/windows_lean.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "procedures/procedure_rows.h"
#include "tests/support/paths.h"
#include "tests/support/procedure_symbols.h"
#include "runtime/com.h"
#include "runtime/recorder.h"
#include "tests/support/export_surface.h"

namespace {

// The model and structure types whose classes are built.
struct BuiltType {
  const char* name;
};
// Built once from exports.def. Each QV_EXPORTED entry becomes its stringized name, and each
// QV_PLANNED entry expands to nothing, so only exported types are checked.
const std::vector<BuiltType>& BuiltTypes() {
  static const std::vector<BuiltType> types = {
#define QV_EXPORTED(NAME, KIND, JACBYTES) {#NAME},
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
  };
  return types;
}

// Lower-cases ASCII letters only. It is used where DLL names are compared, because the same name
// appears with different capitals, such as "Basekit250_1.dll" and "basekit250_1.dll".
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// An exported function or datum of a loaded module, or null.
void* Proc(HMODULE module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

// GetModuleFileNameA returns the number of characters copied. When that fills the whole buffer,
// the path counts as truncated and an empty string is used. The result keeps its trailing
// separator: "C:\\a\\b.dll" gives "C:\\a\\". With no separator, npos + 1 wraps to 0 and the result
// is empty. A null module gives the folder of the running executable.
std::string FolderOf(HMODULE module) {
  char path[MAX_PATH * 4];
  DWORD n = GetModuleFileNameA(module, path, sizeof path);
  std::string file(path, n < sizeof path ? n : 0);
  return file.substr(0, file.find_last_of("\\/") + 1);
}

// The image of a loaded module, read through its headers.
class Image {
 public:
  // The HMODULE of a loaded module is its base address in memory, so the header RVAs below are
  // offsets from base_ and nothing is copied.
  explicit Image(HMODULE module) : base_(reinterpret_cast<const unsigned char*>(module)) {}

  // Only exports that have names are read. AddressOfNames holds NumberOfNames RVAs, each pointing
  // to a null-terminated name.
  std::vector<std::string> ExportNames() const {
    std::vector<std::string> names;
    const auto* dir = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    if (dir == nullptr) return names;
    const auto* rvas = At<DWORD>(dir->AddressOfNames);
    for (DWORD i = 0; i < dir->NumberOfNames; ++i) names.emplace_back(At<char>(rvas[i]));
    return names;
  }

  std::vector<std::string> ImportedDlls() const {
    std::vector<std::string> names;
    const auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
    // The import descriptors end with an entry whose Name is 0.
    for (; entry != nullptr && entry->Name != 0; ++entry) names.emplace_back(At<char>(entry->Name));
    return names;
  }

 private:
  template <class T>
  const T* At(DWORD rva) const {
    return reinterpret_cast<const T*>(base_ + rva);
  }
  template <class T>
  const T* Directory(int index) const {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base_);
    const auto* nt = At<IMAGE_NT_HEADERS32>(static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& d = nt->OptionalHeader.DataDirectory[index];
    return d.VirtualAddress != 0 && d.Size != 0 ? At<T>(d.VirtualAddress) : nullptr;
  }

  const unsigned char* base_;
};

class WindowsLibrary : public ::testing::Test {
 protected:
  // The DLL is loaded once for the whole suite, from the test executable's own folder. The load
  // error is kept so that each test can report it.
  static void SetUpTestSuite() {
    std::string file = FolderOf(nullptr) + "Quorvel250_1.dll";
    module_ = LoadLibraryA(file.c_str());
    loadError_ = module_ == nullptr ? GetLastError() : 0;
  }
  static void TearDownTestSuite() {
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
  }
  // Every test stops at once if the suite's load failed, instead of calling through a null module.
  void SetUp() override { ASSERT_NE(module_, nullptr) << "LoadLibrary failed with error " << loadError_; }

  // Casts the named export to T; the result is null when the name is absent.
  template <class T>
  static T Export(const std::string& name) {
    return reinterpret_cast<T>(Proc(module_, name.c_str()));
  }
  static std::set<std::string> ExportNames() {
    std::vector<std::string> names = Image(module_).ExportNames();
    return {names.begin(), names.end()};
  }

  static HMODULE module_;
  static DWORD loadError_;
};

HMODULE WindowsLibrary::module_ = nullptr;
DWORD WindowsLibrary::loadError_ = 0;

// ---- exports ---------------------------------------------------------------

TEST_F(WindowsLibrary, TheFrameIsExportedUnderPlainUndecoratedNames) {
  const std::set<std::string> names = ExportNames();
  for (const BuiltType& t : BuiltTypes()) {
    const std::string n = t.name;
    // Each built type must export all four names exactly as written, with no decoration.
    for (const std::string& plain : {n + "Factory", n + "PropertyInfo", "_Compatibility" + n, "_JacData" + n}) {
      EXPECT_TRUE(names.count(plain)) << plain << " is not in the export table";
      // Neither the C symbol's underscore nor a stdcall argument size.
      EXPECT_FALSE(names.count("_" + plain)) << plain;
      EXPECT_FALSE(names.count(plain + "@0")) << plain;
      EXPECT_FALSE(names.count("_" + plain + "@0")) << plain;
    }
  }
}

// Names in one set and not in the other, the first few of them.
std::string Missing(const std::set<std::string>& from, const std::set<std::string>& in, const char* what) {
  std::string text;
  int count = 0;
  for (const std::string& name : from)
    if (!in.count(name) && ++count <= 20) text += "\n  " + name;
  return count == 0 ? "" : std::to_string(count) + " " + what + ":" + text;
}

// The DLL exports exactly what the Linux build of the same sources exports,
// name for name after demangling: every class and template instance the
// library holds, whichever is added later.
TEST_F(WindowsLibrary, ExportsWhatTheLinuxBuildExports) {
  std::set<std::string> dll;
  // Names are demangled so that both builds are compared in the same form.
  for (const std::string& name : ExportNames()) dll.insert(testsupport::Demangled(name));
  const std::set<std::string> linux = testsupport::ReadExportList(testsupport::kExportList);
  // An empty set means the list file could not be read.
  ASSERT_FALSE(linux.empty()) << "cannot read the Linux build's export list '" << testsupport::kExportList
                              << "' (configure with -DQV_LINUX_EXPORT_LIST=<a Linux build>/Quorvel250_1.exports; "
                                 "scripts/windows.sh does)";
  EXPECT_EQ(Missing(linux, dll, "names the Linux library exports and the DLL does not"), "");
  EXPECT_EQ(Missing(dll, linux, "names the DLL exports and the Linux library does not"), "");
  std::printf("exported names: %u in the DLL, %u in the Linux library\n", static_cast<unsigned>(dll.size()),
              static_cast<unsigned>(linux.size()));
}

TEST_F(WindowsLibrary, ExportsTheClassesButNotTheLinksAllocationSharedFunctionsOrEntryPoint) {
  const std::set<std::string> names = ExportNames();
  // Generated classes and a template instance, by their decorated members.
  for (const char* exported : {
           "_ZN13EQ_WORKSTREAMC1Eb",                            // EQ_WORKSTREAM::EQ_WORKSTREAM(bool)
           "_ZN11EQ_WORKPORTC1Eb",                              // EQ_WORKPORT::EQ_WORKPORT(bool)
           "_ZN8EQ_POWERC1Eb",                                  // EQ_POWER::EQ_POWER(bool)
           "_ZN14EQ_VEL_ANGULARC1Eb",                           // EQ_VEL_ANGULAR::EQ_VEL_ANGULAR(bool)
           "_ZN16EQ_VEXRXNATTRDEFC1Eb",                         // EQ_VEXRXNATTRDEF::EQ_VEXRXNATTRDEF(bool)
           "_ZTV25EQ_GLOBALSTRUCTUREREFNAMEI16EQ_VEXRXNATTRDEFE",  // its structure reference's vtable
           "_ZN9EQ_TVPORTC1Eb",                                 // EQ_TVPORT::EQ_TVPORT(bool), a port
           "_ZTV10EQ_ARRAY_SI9EQ_TVPORTS0_E",                   // the port's array, multiport and a
           "_ZTV12EQ_MULTIPORTI9EQ_TVPORTE",                    // direction class's replaceable
           "_ZTV10EQ_VirtualI15EQ_EQ_MIOTVPORTE",               // member
       })
    EXPECT_TRUE(names.count(exported)) << exported;

  // Every exported name is demangled and then checked as a whole against the shared expectation of
  // the exported surface.
  std::set<std::string> demangled;
  for (const std::string& name : names) demangled.insert(testsupport::Demangled(name));
  testsupport::ExpectTheExportedSurface(demangled);
  // The DLL entry point must not appear under any of its usual spellings.
  for (const char* name : {"DllMain", "_DllMain@12", "DllMain@12", "DllMainCRTStartup", "_DllMainCRTStartup@12"})
    EXPECT_FALSE(names.count(name)) << name;
}

TEST_F(WindowsLibrary, FactoriesInformationWordsAndDataFoundByName) {
  using Factory = IUnknown* (*)();
  using Info = int* (*)();
  // Collects the information words of all types so that two types returning the same pointer are
  // caught.
  std::set<int*> words;
  for (const BuiltType& t : BuiltTypes()) {
    const std::string n = t.name;
    SCOPED_TRACE(n);
    auto factory = Export<Factory>(n + "Factory");
    auto info = Export<Info>(n + "PropertyInfo");
    auto* compatibility = Export<int*>("_Compatibility" + n);
    auto* data = Export<int*>("_JacData" + n);
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(compatibility, nullptr);
    ASSERT_NE(data, nullptr);

    {
      zrk::Recorder recorder;
      zrk::Recorder::Scope scope(recorder);
      // Two calls must give two distinct objects.
      IUnknown* a = factory();
      IUnknown* b = factory();
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      EXPECT_NE(a, b);
      // One reference each, for the caller.
      EXPECT_EQ(a->AddRef(), 2u);
      EXPECT_EQ(a->Release(), 1u);
      EXPECT_EQ(a->Release(), 0u);
      EXPECT_EQ(b->Release(), 0u);
    }

    // Each call returns the same word, which starts at zero and belongs to this type alone.
    int* word = info();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(info(), word);
    EXPECT_EQ(*word, 0);
    EXPECT_TRUE(words.insert(word).second) << "shares its information word";

    EXPECT_EQ(*compatibility, 6);
    // The data begins 4 bytes after the compatibility word, so the two exports lie back to back.
    EXPECT_EQ(reinterpret_cast<char*>(data), reinterpret_cast<char*>(compatibility) + 4);
  }
}

// ---- imports ---------------------------------------------------------------

// Beside each other the three libraries need only the system's DLLs: the C++
// runtime, libgcc and winpthread are linked in.
TEST_F(WindowsLibrary, ImportsTheRuntimeAndBaseLibraryAndOtherwiseOnlySystemDlls) {
  char system[MAX_PATH];
  // Returns the length without its terminator; 0 means the call failed.
  UINT n = GetSystemDirectoryA(system, sizeof system);
  ASSERT_GT(n, 0u);
  const std::string systemFolder = std::string(system, n) + "\\";
  // A DLL counts as a system DLL when a file of that name exists in the system folder.
  auto isSystemDll = [&](const std::string& dll) {
    return GetFileAttributesA((systemFolder + dll).c_str()) != INVALID_FILE_ATTRIBUTES;
  };

  std::set<std::string> own;
  for (const std::string& dll : Image(module_).ImportedDlls()) {
    const std::string name = Lower(dll);
    // Lower-cased because the import table may spell these names in any case.
    if (name == "zrkexp.dll" || name == "basekit250_1.dll")
      own.insert(name);
    else
      EXPECT_TRUE(isSystemDll(dll)) << "Quorvel250_1.dll imports " << dll;
  }
  // Both of the library's own DLLs must be imported, not just one.
  EXPECT_EQ(own, (std::set<std::string>{"zrkexp.dll", "basekit250_1.dll"}));

  // The two it imports are the ones beside it, and need no others of ours
  // but the runtime.
  const std::string folder = FolderOf(module_);
  for (const char* dll : {"zrkexp.dll", "Basekit250_1.dll"}) {
    // Loading the main DLL loaded its imports, so they are found by name, without regard to case.
    HMODULE loaded = GetModuleHandleA(dll);
    ASSERT_NE(loaded, nullptr) << dll;
    EXPECT_EQ(Lower(FolderOf(loaded)), Lower(folder)) << dll;
    for (const std::string& import : Image(loaded).ImportedDlls())
      EXPECT_TRUE(Lower(import) == "zrkexp.dll" || isSystemDll(import)) << dll << " imports " << import;
  }
}

// ---- resources ---------------------------------------------------------------

constexpr WORD kEnglishUK = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK);

// Callback for EnumResourceLanguagesA. The list parameter carries the vector's address, and
// returning TRUE continues the enumeration.
BOOL CALLBACK AddLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR list) {
  reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
  return TRUE;
}

// The languages in which the module holds a resource.
std::vector<WORD> Languages(HMODULE module, LPCSTR type, LPCSTR name) {
  std::vector<WORD> found;
  // The call's result is ignored. When the resource is absent the vector stays empty, and the
  // caller's comparison shows that.
  EnumResourceLanguagesA(module, type, name, AddLanguage, reinterpret_cast<LONG_PTR>(&found));
  return found;
}

TEST_F(WindowsLibrary, ContentResourceHoldsTheNinetyNineBytesOfXml) {
  static const char expected[] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<ZRKExpDLLRscContent>\r\n"
      "  </Model>\r\n"
      "</ZRKExpDLLRscContent>\r\n";
  // The literal's size less its terminator is 99 bytes, with each line ending in \r\n.
  static_assert(sizeof expected - 1 == 99);

  // Exactly one language, 2057, which is kEnglishUK (0x0809).
  EXPECT_EQ(Languages(module_, "CONTENT", "XML"), std::vector<WORD>{2057});
  HRSRC found = FindResourceExA(module_, "CONTENT", "XML", kEnglishUK);
  ASSERT_NE(found, nullptr);
  // The resource holds exactly the 99 bytes, with no terminator, so the comparison below uses an
  // explicit length.
  ASSERT_EQ(SizeofResource(module_, found), 99u);
  HGLOBAL loaded = LoadResource(module_, found);
  ASSERT_NE(loaded, nullptr);
  const char* bytes = static_cast<const char*>(LockResource(loaded));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(bytes, 99), std::string(expected, 99));
}

TEST_F(WindowsLibrary, ManifestAsksToRunAsTheInvoker) {
  // Resource type 24 is RT_MANIFEST, and id 2 is the manifest id a DLL uses.
  EXPECT_EQ(Languages(module_, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(2)), std::vector<WORD>{2057});
  HRSRC found = FindResourceExA(module_, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(2), kEnglishUK);
  ASSERT_NE(found, nullptr);
  const char* text = static_cast<const char*>(LockResource(LoadResource(module_, found)));
  ASSERT_NE(text, nullptr);
  // The length comes from SizeofResource, because the resource is not null-terminated.
  std::string manifest(text, SizeofResource(module_, found));
  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << manifest;
}

// ---- version block ---------------------------------------------------------

// The version functions, from version.dll.
struct VersionApi {
  // The version functions are loaded at run time. Members initialize in declaration order, so dll
  // is loaded before the three lookups read from it.
  HMODULE dll = LoadLibraryA("version.dll");
  decltype(&GetFileVersionInfoSizeA) size =
      reinterpret_cast<decltype(size)>(Proc(dll, "GetFileVersionInfoSizeA"));
  decltype(&GetFileVersionInfoA) read = reinterpret_cast<decltype(read)>(Proc(dll, "GetFileVersionInfoA"));
  decltype(&VerQueryValueA) query = reinterpret_cast<decltype(query)>(Proc(dll, "VerQueryValueA"));
  ~VersionApi() { FreeLibrary(dll); }
};

TEST_F(WindowsLibrary, VersionBlockGivesVersionsFlagsAndStrings) {
  // Type 16 is RT_VERSION; the block is resource 1, in UK English only.
  EXPECT_EQ(Languages(module_, MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1)), std::vector<WORD>{2057});

  VersionApi api;
  ASSERT_TRUE(api.size && api.read && api.query);
  char path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameA(module_, path, sizeof path);
  ASSERT_GT(length, 0u);
  DWORD handle = 0;
  // The handle argument is ignored; only the size is used.
  DWORD size = api.size(path, &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(api.read(path, 0, size, block.data()));

  void* value = nullptr;
  UINT valueSize = 0;
  // The root path "\\" yields the fixed-size VS_FIXEDFILEINFO.
  ASSERT_TRUE(api.query(block.data(), "\\", &value, &valueSize));
  ASSERT_EQ(valueSize, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, (25u << 16) | 0u);  // 25.0
  EXPECT_EQ(fixed->dwFileVersionLS, (0u << 16) | 36u);  // .0.36
  EXPECT_EQ(fixed->dwProductVersionMS, (25u << 16) | 0u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  // 0x3F is VS_FFI_FILEFLAGSMASK.
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 0x40004u);  // 32-bit Windows NT
  EXPECT_EQ(fixed->dwFileType, 2u);      // dynamic library
  EXPECT_EQ(fixed->dwFileSubtype, 0u);

  ASSERT_TRUE(api.query(block.data(), "\\VarFileInfo\\Translation", &value, &valueSize));
  ASSERT_EQ(valueSize, 4u);
  const auto* translation = static_cast<const WORD*>(value);
  // The pair is a language and a code page: 0x0809 and 1200 (0x04b0). Together they name the
  // string table "080904b0" used below.
  EXPECT_EQ(translation[0], 0x0809);
  EXPECT_EQ(translation[1], 1200);

  struct Entry {
    const char* key;
    const char* text;  // null: present, with a text of the implementer's choosing
  };
  const Entry strings[] = {
      {"FileDescription", "Quorvel250_1"},  {"FileVersion", "25, 0, 0, 36"},
      {"InternalName", "Quorvel250_1"},     {"OriginalFilename", "Quorvel250_1.dll"},
      {"ProductName", "Quorvel250_1"},      {"ProductVersion", "25, 0, 0, 0"},
      {"CompanyName", ""},                  {"LegalTrademarks", ""},
      {"PrivateBuild", ""},                 {"SpecialBuild", ""},
      {"Comments", nullptr},                {"LegalCopyright", nullptr},
  };
  for (const Entry& e : strings) {
    SCOPED_TRACE(e.key);
    const std::string key = std::string("\\StringFileInfo\\080904b0\\") + e.key;
    value = nullptr;
    valueSize = 0;
    ASSERT_TRUE(api.query(block.data(), key.c_str(), &value, &valueSize));
    // A null value is treated as an empty text.
    const std::string text = value != nullptr ? static_cast<const char*>(value) : "";
    if (e.text != nullptr)
      EXPECT_EQ(text, e.text);
    else
      EXPECT_FALSE(text.empty());
  }
  // Only the one string table.
  EXPECT_FALSE(api.query(block.data(), "\\StringFileInfo\\040904b0\\FileVersion", &value, &valueSize));
}

// ---- procedure classes ---------------------------------------------------------

TEST_F(WindowsLibrary, ProcedureClassesExportTheirMembersAndArgumentTables) {
  const std::set<std::string> names = ExportNames();
  for (const qv::ProcedureRow& r : qv::kProcedureRows) {
    // Used only to label failures.
    const std::string cls = std::string("EQProc_") + r.name;
    for (const std::string& m : support::ProcedureMemberSymbols(r)) EXPECT_TRUE(names.count(m)) << m;
    // The tables, found by name, hold the class's codes.
    const auto* types = Export<const unsigned char*>(support::TypesTableSymbol(r));
    const auto* dims = Export<const unsigned char*>(support::DimsTableSymbol(r));
    const auto* writeBack = Export<const bool*>(support::WriteBackTableSymbol(r));
    ASSERT_NE(types, nullptr) << cls;
    ASSERT_NE(dims, nullptr) << cls;
    // A write-back table is exported only when the procedure has inputs.
    EXPECT_EQ(writeBack != nullptr, r.inputs > 0) << cls;
    // Each table holds the inputs first and then the outputs at offset r.inputs. With 2 inputs and
    // 1 output, output 0 is at index 2.
    for (int i = 0; i < r.inputs; ++i) {
      EXPECT_EQ(types[i], r.typesIn.at[i]) << cls << " " << i;
      EXPECT_EQ(dims[i], r.dimsIn.at[i]) << cls << " " << i;
      if (writeBack != nullptr) {
        EXPECT_EQ(writeBack[i], r.writeBack.at[i] != 0) << cls << " " << i;
      }
    }
    for (int o = 0; o < r.outputs; ++o) {
      EXPECT_EQ(types[r.inputs + o], r.typesOut.at[o]) << cls << " " << o;
      EXPECT_EQ(dims[r.inputs + o], r.dimsOut.at[o]) << cls << " " << o;
    }
  }
}

}  // namespace

#endif  // _WIN32
