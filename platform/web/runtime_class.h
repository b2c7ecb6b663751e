// Dynamic creation: a class that declares it can be made from its run-time
// class record, without the caller knowing its type.
#pragma once

#include <new>

#include "platform/wnd/framework/afx_msg_map.h"

#ifndef RUNTIME_CLASS

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();

    // A new object of the class on the heap; null when it cannot be made.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

#define RUNTIME_CLASS(theClass) (&theClass::classRuntime)

#define DECLARE_DYNCREATE(theClass)          \
public:                                      \
    static const CRuntimeClass classRuntime; \
    static CObject* CreateObject();          \
    virtual const CRuntimeClass* GetRuntimeClass() const;

#define IMPLEMENT_DYNCREATE(theClass, baseClass)                                       \
    CObject* theClass::CreateObject() {                                                \
        return new (std::nothrow) theClass;                                            \
    }                                                                                  \
    const CRuntimeClass theClass::classRuntime = {#theClass, &theClass::CreateObject}; \
    const CRuntimeClass* theClass::GetRuntimeClass() const {                           \
        return &theClass::classRuntime;                                                \
    }

#endif
