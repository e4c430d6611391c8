#pragma once
// Classes the design objects pass through or reach only by pointer. The data
// blocks (CBaustein, CDatenBaustein), the stitch-data arrays and the rubber
// band come with their own subsystems.

class CBaustein;
class CDatenBaustein;
class CDatenArray;
class CLDatenArray;
class CGummiband;
class CDC;
class CStringList;
class CParaSatz;
class CSFloatVectArray;
class CTransform2D;
class CDarstellungsKontext;
class CEingabeKontext;
