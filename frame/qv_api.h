// Export markers of the model library's classes.
//
// Both targets export the same names: every member of every class marked
// QV_API and of every template instance the library holds, and no inline
// function (Windows exports none; on Linux they are hidden). So every member
// is defined out of line: a new class gets exported by following its pattern:
// - a container: QV_CONTAINER in its class (marked QV_API), then
//   QV_REFERENCE_DECLARATIONS(EQ_X) after the class, and in its source
//   QV_CONTAINER_DEFINITIONS and QV_REFERENCE_INSTANCES(EQ_X) (frame/generated.h);
//   a structure takes QV_STRUCTURE_REFERENCE_DECLARATIONS and
//   QV_STRUCTURE_REFERENCE_INSTANCES instead, which add the named reference
//   to a global structure of its type;
// - a port: QV_MULTIPORT_DIRECTIONS(PORT) after its class (instead of
//   QV_REFERENCE_DECLARATIONS) and a row of ports/ports.def;
// - a variable or parameter type: a row of its table (frame/type_pattern.h);
// - an array member of a container: nothing more (QV_KEEP below);
// - a procedure class: a row of procedures/procedure_classes.def (its three
//   table members stay inline, for their function-local tables: on Linux they
//   are marked for export, on Windows a generated module definition exports
//   them).
// The Windows check compares the DLL's export table with the Linux list.
#pragma once

#include "runtime/zrk_api.h"

#if defined(QV_BUILDING)
#define QV_API QV_DLL_EXPORT
#else
#define QV_API QV_DLL_IMPORT
#endif

// Export marker of the library's class templates. On Windows a program that
// uses an instance the library does not hold builds that instance itself, so
// the templates are never imported; the library exports its own instances.
#if defined(_WIN32) && !defined(QV_BUILDING)
#define QV_TEMPLATE_API
#else
#define QV_TEMPLATE_API QV_API
#endif

// On a member defined outside its class template: the member is instantiated
// and emitted with every instance of the class, called or not, so that an
// instance the library holds is exported whole.
#define QV_KEEP __attribute__((used))

// An instance of a class template that the library holds, declared where its
// argument is declared: the library instantiates it in one source and exports
// it; a user's code imports it instead of building its own copy.
#if defined(_WIN32) && !defined(QV_BUILDING)
#define QV_INSTANCE_DECLARATION(...) extern template class __declspec(dllimport) __VA_ARGS__;
#else
#define QV_INSTANCE_DECLARATION(...) extern template class __VA_ARGS__;
#endif

// Not exported: global links, allocation and the shared functions.
#if defined(_WIN32)
#define QV_LOCAL
#else
#define QV_LOCAL __attribute__((visibility("hidden")))
#endif
