// Run-time class records: a class that declares one can be named at run
// time, tested with IsKindOf and, with DECLARE_DYNCREATE, made by its record.
#pragma once

#include <new>

// Forward declaration is enough here, as the record handles CObject only through pointers.
class CObject;

// Records are compared by address, so a class has one static record, chained to its base's record.
struct CRuntimeClass {
    const char* m_lpszClassName;
    // Null for a class set up with IMPLEMENT_DYNAMIC, which makes CreateObject answer null.
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class on the heap; null when it cannot be made.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    // The walk starts at this record, so a class counts as derived from itself. A null base
    // matches no record and gives false.
    bool IsDerivedFrom(const CRuntimeClass* base) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
            if (c == base) {
                return true;
            }
        }
        return false;
    }
};

#define RUNTIME_CLASS(theClass) (&theClass::classRuntime)

// The expansion leaves access public, so members declared after it need their own access label.
#define DECLARE_DYNAMIC(theClass)            \
public:                                      \
    static const CRuntimeClass classRuntime; \
    virtual const CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(theClass) \
    DECLARE_DYNAMIC(theClass)       \
    static CObject* CreateObject();

// Only the address of the base record is taken, so the order in which source files initialize
// their statics does not matter.
#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                                   \
    const CRuntimeClass theClass::classRuntime = {#theClass, nullptr, RUNTIME_CLASS(baseClass)}; \
    const CRuntimeClass* theClass::GetRuntimeClass() const {                                     \
        return &theClass::classRuntime;                                                          \
    }

// The class needs a default constructor. The nothrow form of new turns a failed allocation into
// null.
#define IMPLEMENT_DYNCREATE(theClass, baseClass)                                      \
    CObject* theClass::CreateObject() {                                               \
        return new (std::nothrow) theClass;                                           \
    }                                                                                 \
    const CRuntimeClass theClass::classRuntime = {#theClass, &theClass::CreateObject, \
                                                  RUNTIME_CLASS(baseClass)};          \
    const CRuntimeClass* theClass::GetRuntimeClass() const {                          \
        return &theClass::classRuntime;                                               \
    }
