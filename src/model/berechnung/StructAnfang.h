#pragma once
// The head every call record of the stitch calculation begins with: where the
// object starts and ends, and the shortest stitch the program sews.

struct FlaechenStruct;
struct RunningStruct;
class CDataObject;

// Start point and end offset of the object (the first 16 bytes of a record).
void StructStartpunkt(const CDataObject& object, FlaechenStruct& record);
void StructStartpunkt(const CDataObject& object, RunningStruct& record);

// StructStartpunkt, then the minimum stitch length of the program settings.
void StructAnfang(const CDataObject& object, FlaechenStruct& record);
void StructAnfang(const CDataObject& object, RunningStruct& record);
