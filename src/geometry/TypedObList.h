#pragma once
// The base of the library's object lists: the class library's list operations
// on element pointers of one class, and a load that keeps out every stored
// object that is not of that class.
//
// The typed accessors rely on every element being a T: the typed adds accept
// only T, and a load raises CArchiveException instead of keeping anything
// else (see CListLoad). Adding other objects through the untyped CObList
// interface breaks that promise.

#include <memory>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/ObList.h"

// One load of a list's elements from an archive, with the ownership rules
// that keep a damaged or hostile archive from freeing anything twice:
//
// - Every element must be a new object of the element class. A null
//   reference or an object of another class raises badClass; a reference
//   back to an object that a list of the same load already holds raises
//   badIndex, because deleting both lists would free it twice.
// - Until Commit, the elements appended by this load belong to it: when the
//   load ends without Commit (an exception), they are removed from the list
//   and destroyed, so that nothing leaks.
// - A list of lists runs the loads of its element lists inside its own; they
//   share one set of owned objects. Sibling lists (the object lists of two
//   blocks) share it while a CListLoadSitzung of the archive is open. Objects replaced during a load (integer
//   point lists converted to float ones) stay alive until the outermost load
//   ends, because the archive may still hand them out to a later reference.
class CListLoad {
public:
    // destroy deletes an element together with whatever it owns.
    CListLoad(CObList& list, CArchive& ar, void (*destroy)(CObject*));
    ~CListLoad();
    CListLoad(const CListLoad&) = delete;
    CListLoad& operator=(const CListLoad&) = delete;

    // Reads the stored count and elements and appends them. The archive hands
    // out only objects of `requested` (or derived from it); `accepts`, when
    // given, narrows that down further.
    void ReadElements(const CRuntimeClass* requested, bool (*accepts)(const CObject*) = nullptr);
    // Keeps an element that the list no longer holds alive until the
    // outermost load ends.
    void Retire(CObject* element);
    // The elements read now belong to the list.
    void Commit() { m_committed = true; }

    // The `destroy` of elements that own nothing further.
    static void DeleteObject(CObject* element) { delete element; }

private:
    friend class CListLoadSitzung;
    struct CScope;

    [[noreturn]] void Throw(int cause) const;

    // The scope of the innermost load running on this thread.
    static thread_local CScope* s_pCurrent;

    CObList& m_list;
    CArchive& m_ar;
    void (*m_destroy)(CObject*);
    INT_PTR m_nCountBefore;
    bool m_committed = false;
    CScope* m_pScope;
    std::unique_ptr<CScope> m_pOwnScope;  // set when this is the outermost load
};

// While it lives, every list load on the archive is part of one load in the
// sense above, so that an object one list took is refused by every other
// list of the archive, not only by the lists of one list of lists. Opened
// again on the same archive it joins the session already open.
class CListLoadSitzung {
public:
    explicit CListLoadSitzung(CArchive& ar);
    ~CListLoadSitzung();
    CListLoadSitzung(const CListLoadSitzung&) = delete;
    CListLoadSitzung& operator=(const CListLoadSitzung&) = delete;

private:
    std::unique_ptr<CListLoad::CScope> m_pOwnScope;  // set when this opened the session
};

template <class T>
class CTypedObList : public CObList {
public:
    explicit CTypedObList(INT_PTR blockSize = 10) : CObList(blockSize) {}

    // Elements come back by value: the list stores CObject pointers, and a
    // T*& into them would alias a pointer of another type. SetAt replaces one.
    // The head, tail and remove accessors return nullptr for an empty list.
    T* GetHead() const { return IsEmpty() ? nullptr : Cast(CObList::GetHead()); }
    T* GetTail() const { return IsEmpty() ? nullptr : Cast(CObList::GetTail()); }
    T* GetNext(POSITION& pos) const { return Cast(CObList::GetNext(pos)); }
    T* GetPrev(POSITION& pos) const { return Cast(CObList::GetPrev(pos)); }
    T* GetAt(POSITION pos) const { return Cast(CObList::GetAt(pos)); }
    void SetAt(POSITION pos, T* element) { CObList::SetAt(pos, element); }

    // The casts keep a list of lists from taking the overloads that add a
    // whole list's elements.
    POSITION AddHead(T* element) { return CObList::AddHead(static_cast<CObject*>(element)); }
    POSITION AddTail(T* element) { return CObList::AddTail(static_cast<CObject*>(element)); }
    POSITION InsertBefore(POSITION pos, T* element) { return CObList::InsertBefore(pos, element); }
    POSITION InsertAfter(POSITION pos, T* element) { return CObList::InsertAfter(pos, element); }
    T* RemoveHead() { return IsEmpty() ? nullptr : Cast(CObList::RemoveHead()); }
    T* RemoveTail() { return IsEmpty() ? nullptr : Cast(CObList::RemoveTail()); }

    POSITION Find(const T* element, POSITION startAfter = nullptr) const {
        return CObList::Find(const_cast<T*>(element), startAfter);
    }

protected:
    static T* Cast(CObject* element) { return static_cast<T*>(element); }

    // The element at a 0-based index, or nullptr for a negative or missing one.
    T* ElementAtIndex(INT_PTR index) const {
        const POSITION pos = FindIndex(index);
        return pos == nullptr ? nullptr : GetAt(pos);
    }

    // Inserts makeCopy(element), a unique_ptr, for every element of `other`
    // in its order: in front of the element `index` steps from the head
    // (stopping early at the end, where they are appended; a negative index
    // inserts at the head). `other` may be this list.
    template <class MakeCopy>
    void InsertCopies(INT_PTR index, const CTypedObList& other, MakeCopy makeCopy) {
        const std::vector<T*> sources = other.Snapshot();
        POSITION before = GetHeadPosition();
        for (INT_PTR i = 0; i < index && before != nullptr; ++i) {
            CObList::GetNext(before);
        }
        for (const T* source : sources) {
            auto copy = makeCopy(*source);
            if (before == nullptr) {
                AddTail(copy.get());
            } else {
                InsertBefore(before, copy.get());
            }
            copy.release();
        }
    }

    // The elements as they are now, for walks that change the list.
    std::vector<T*> Snapshot() const {
        std::vector<T*> elements;
        elements.reserve(size_t(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            elements.push_back(GetNext(pos));
        }
        return elements;
    }

    // Storing writes the plain list; loading keeps only elements of
    // elementClass and destroys them with `destroy` when the load fails.
    void SerializeTyped(CArchive& ar, const CRuntimeClass* elementClass, void (*destroy)(CObject*));
};

template <class T>
void CTypedObList<T>::SerializeTyped(CArchive& ar, const CRuntimeClass* elementClass,
                                     void (*destroy)(CObject*)) {
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    CListLoad load(*this, ar, destroy);
    load.ReadElements(elementClass);
    load.Commit();
}
