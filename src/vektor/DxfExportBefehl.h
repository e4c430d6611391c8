#pragma once
// "Zeichnung als DXF exportieren": the user chooses the file (starting in
// the folder stored under "Export_Files" / "Path", which gets the chosen
// folder back; ".dxf" added when the name has another extension), then the
// design's help lines are written with WriteDXF. The design view's command
// calls this with the design's top-level block list.

class CObList;
class CWnd;

// False when the user cancelled the file choice.
bool ZeichnungAlsDxfExportieren(CObList* blocks, CWnd* parent);
