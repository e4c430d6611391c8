#pragma once
// The base of the drawing-object wrappers. A wrapper holds the handle of one
// object of the layer's object table and deletes it when destroyed; several
// device contexts may have the object selected at the same time.

#include "platform/core/Object.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>

struct GdiObjectData;

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Makes this the wrapper of an existing object; fails when this wrapper
    // already holds one. FromHandle then answers with this wrapper.
    BOOL Attach(HGDIOBJ hObject);
    // Gives up the object without deleting it.
    HGDIOBJ Detach();
    // Deletes the object held (a stock object is only let go of). Contexts
    // that have it selected keep drawing with it until they deselect it.
    BOOL DeleteObject();
    BOOL CreateStockObject(int index);
    UINT GetObjectType() const;

    // The wrapper of a handle: the one attached to it, or else a temporary
    // wrapper of the object's class owned by the layer (kept until
    // DeleteTempMap or until the object is deleted). nullptr for an unknown
    // handle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // Frees the temporary wrappers; the user interface calls it when idle.
    static void DeleteTempMap();

    HGDIOBJ m_hObject = nullptr;

protected:
    // Enters a newly made object into the table and attaches it; fails when
    // this wrapper already holds an object.
    BOOL AttachNew(std::shared_ptr<GdiObjectData> object);

private:
    bool m_temporary = false;
};

HGDIOBJ GetStockObject(int index);
// Deletes an object by handle; FALSE for an unknown handle. Stock objects
// are never deleted (TRUE, nothing happens).
BOOL DeleteObject(HGDIOBJ hObject);
// OBJ_PEN, OBJ_BRUSH, OBJ_BITMAP ..., or 0 for an unknown handle.
DWORD GetObjectType(HGDIOBJ hObject);
