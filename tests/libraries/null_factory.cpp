// A model library whose one factory makes nothing, although memory is there
// to be had: the command must name the type and the library, and not guess
// at a cause.
#if defined(_WIN32)
#define NULL_FACTORY_API __declspec(dllexport)
#else
#define NULL_FACTORY_API __attribute__((visibility("default")))
#endif

extern "C" NULL_FACTORY_API void* NOTHINGFactory() { return nullptr; }
