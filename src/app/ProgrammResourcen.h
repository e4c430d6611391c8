#pragma once
// The program's own resources: the frame's and the templates' texts,
// menus and accelerators, the status-bar pane strings, the bar bitmaps,
// the block handle glyphs and the program icon. The artwork is drawn here
// in code. EnterProgramResources also enters every subsystem's resource
// source, once, before the start uses any of them.

#include "platform/core/Types.h"

// Resource ids of the program.
constexpr UINT IDR_MAINFRAME = 2;       // frame: menu, accelerators, title, icon, tool bar bitmap
constexpr UINT IDR_MUSTER = 7;          // design documents
constexpr UINT IDR_SCHABLONE = 8;       // template designs
constexpr UINT IDR_ALPHABETEDIT = 10;   // alphabet documents
constexpr UINT IDB_MODUS = 101;         // editing-mode palette
constexpr UINT IDB_ZOOM = 112;          // zoom palette
constexpr UINT IDB_WERKZEUGE = 152;     // tool palettes of the modes
constexpr UINT IDB_GRIFFE = 123;        // block handle glyphs
// Status-bar panes sized by their texts.
constexpr UINT ID_PANE_POSITION = 4;
constexpr UINT ID_PANE_ZOOM = 5;
constexpr UINT ID_PANE_GROESSE = 6;
// Undo and redo menu parts, the film strip's title, template kinds.
constexpr UINT IDS_UNDO_PREFIX = 1604;
constexpr UINT IDS_UNDO_TASTE = 1605;
constexpr UINT IDS_REDO_PREFIX = 1606;
constexpr UINT IDS_REDO_TASTE = 1607;
constexpr UINT IDS_FILM = 2106;
constexpr UINT IDS_BAENDCHEN = 2258;
constexpr UINT IDS_BORDUERE = 2259;
constexpr UINT IDS_EINZELMOTIV = 2275;
// A new design or template that could not be made.
constexpr UINT IDS_KEIN_LEERES_DOKUMENT = 2500;

// Images of the bitmaps (16 x 15 each).
constexpr int kMainToolBarImages = 20;
constexpr int kWerkzeugImages = 66;
constexpr int kModusImages = 7;
constexpr int kZoomImages = 7;
// The main tool bar image that carries the start and end marks.
constexpr int kStartEndImage = 15;

// The program's texts, menus, accelerators and pictures in its module,
// then every subsystem's; each only the first time.
void EnterProgramResources();
// The program's own part again (tests that reset the resources).
void AddProgrammResourcen();
