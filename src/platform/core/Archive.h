#pragma once
// The class library's persistent archive: little-endian values, length-prefixed
// strings, 16/32-bit counts and objects written with their class records and
// back-references. Design, alphabet and template files are such archives and
// must stay readable by the system's other programs, so the bytes are exact:
//
//   object reference: u16 tag
//     0x0000                 null pointer
//     0xFFFF                 new class: u16 schema, u16 name length, name bytes,
//                            then the object's own record
//     0x8000 | class index   a class written before, then the object's record
//     index                  an object written before (no record follows)
//     0x7FFF                 escape: a u32 follows with the index (with
//                            0x80000000 set for a class), for indices >= 0x7FFF
//   indices count from 1 over classes and objects together, in the order in
//   which they were first written.
//   count: u16, or 0xFFFF and a u32 from 0xFFFF on.
//   string: u8 length below 255, else 0xFF and a u16 below 0xFFFE, else 0xFF,
//   0xFFFF and a u32; then the bytes.
//
// Every read checks what is left of the input; a short input, a wrong schema or
// an unknown class raises CArchiveException.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Types.h"

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // The archive buffers its transfers (at least 16 bytes); the file must stay
    // open while the archive lives. Storing archives flush on Close and on
    // destruction (errors there are swallowed; call Close to see them).
    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return (m_nMode & load) != 0; }
    bool IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Storing: writes the buffer to the file. Loading: gives back to the file
    // what was read ahead, so the file stands where the archive does.
    void Flush();
    void Close();
    // Closes without flushing and without raising (used while unwinding).
    void Abort();

    // Raw transfers. Read returns the bytes read, fewer only at the end of input.
    // Writing to a loading archive raises readOnly, reading from a storing one
    // writeOnly.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Reads exactly `count` bytes or raises CArchiveException::endOfFile.
    void ReadExact(void* buffer, size_t count);

    // Bytes still to be read: the file's remaining length plus what is buffered
    // (0 for a storing archive). Readers check counts and element sizes against
    // it before allocating.
    ULONGLONG GetRemaining() const;
    // Raises CArchiveException::endOfFile when fewer than `bytes` are left.
    void EnsureRemaining(ULONGLONG bytes) const;

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(int16_t v);
    CArchive& operator<<(char v);
    CArchive& operator<<(int32_t v);   // also LONG and BOOL: 4 bytes
    CArchive& operator<<(uint32_t v);  // also DWORD and UINT
    CArchive& operator<<(int64_t v);
    CArchive& operator<<(uint64_t v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CObject* object) {
        WriteObject(object);
        return *this;
    }

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(int16_t& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(int32_t& v);
    CArchive& operator>>(uint32_t& v);
    CArchive& operator>>(int64_t& v);
    CArchive& operator>>(uint64_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CObject*& object) {
        object = ReadObject(nullptr);
        return *this;
    }

    // Objects with their class records and back-references. An object is
    // entered into the map before its Serialize runs, so that objects inside it
    // may refer back to it. ReadObject raises CArchiveException::badClass when
    // the stored class is unknown, not serialisable, or not `requested` or
    // derived from it (nullptr accepts any class); badSchema when the stored
    // schema is not the class's (unless the class is VERSIONABLE_SCHEMA);
    // badIndex for a reference to nothing read before. An object whose Serialize
    // raises is deleted before the exception passes on. The caller owns the
    // objects returned.
    void WriteObject(const CObject* object);
    CObject* ReadObject(const CRuntimeClass* requested);

    // Class records alone (as the collections of run-time classes write them).
    // A class is known by its name, so two registrations of one class share
    // one record. ReadClass raises badIndex when an object reference stands
    // where a class was expected.
    void WriteClass(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr,
                                   UINT* schema = nullptr);

    // The stored schema of the object being read, for classes declared with
    // VERSIONABLE_SCHEMA; (UINT)-1 after it has been read once.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

    // Counts of elements. ReadCount raises endOfFile for a count above the
    // bytes left (every element takes at least one byte); callers still check
    // count times element size.
    void WriteCount(DWORD_PTR count);
    DWORD_PTR ReadCount();

    // Length-prefixed single-byte text (the form CString uses). ReadStringBytes
    // raises endOfFile for a length above the bytes left and genericException
    // for the marker of wide-character text, which this system never writes.
    void WriteStringBytes(const char* text, size_t length);
    std::string ReadStringBytes();

    // The longest class name a class record may hold.
    static constexpr size_t kMaxClassNameLength = 64;

    // The document being stored or loaded, set by whoever opens the archive
    // for a document (null otherwise). Records whose layout depends on the
    // document's settings (its file format, whether it keeps stitches) ask it
    // through the interface the document implements. The archive does not
    // own it. Held as CObject so that the base layer needs no document class.
    CObject* m_pDocument = nullptr;

private:
    template <typename T>
    void WriteLittleEndian(T value);
    template <typename T>
    T ReadLittleEndian();

    void CheckStoring() const;
    void CheckLoading() const;
    [[noreturn]] void Throw(int cause) const;
    void FillBuffer(size_t needed);
    void FlushBuffer();
    // The next index of the shared class and object map.
    DWORD NextMapIndex();
    void WriteObjectIndex(DWORD index);
    // Reads a reference tag. Returns the class of a class record or class
    // reference (with its stored schema), or nullptr and the object index.
    const CRuntimeClass* ReadClassOrIndex(const CRuntimeClass* requested, UINT* schema,
                                          DWORD* objectIndex);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_bufferPos = 0;  // next byte to read or write
    size_t m_bufferEnd = 0;  // loading: bytes valid in the buffer
    bool m_closed = false;
    UINT m_nObjectSchema = UINT(-1);

    // Storing: object -> index, class name -> index.
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::unordered_map<std::string, DWORD> m_classStoreMap;
    // Loading: index -> entry; [0] is the null entry.
    struct LoadEntry {
        const CRuntimeClass* cls = nullptr;  // set for a class entry
        UINT schema = 0;                     // the class's stored schema
        CObject* object = nullptr;           // set for an object entry
    };
    std::vector<LoadEntry> m_loadMap;
    DWORD m_nMapCount = 1;
};
