#pragma once
// The stand-in source manager library "TWAIN_32.DLL": this platform has no
// TWAIN source manager and no scanner, so the program finds ours beside it.
// It answers every triplet the scanner link sends, offers one source, shows
// no user interface and, as its settings say, delivers generated pictures
// (24-bit and 8-bit by turns), refuses a signed transfer count with
// TWRC_CHECKSTATUS, cancels a chosen transfer, fails a chosen picture
// description, hands over a damaged picture, or asks to be closed. It signals its events by the
// registered message kTwainStandInEventName posted to the window given at
// enabling (wParam the TWAIN message).
//
// Besides the entry (ordinal 1, "DSM_Entry") it exports, by name, the
// functions below for whoever drives it (the tests).

#include "controls/bilder/twain/TwainTypes.h"

constexpr const char* kTwainStandInEventName = "QuilletTwainStandInEvent";

struct TwainStandInSettings {
    int pictures = 2;             // pictures pending after each enabling
    int checkStatusOnSigned = 0;  // CAP_XFERCOUNT as TWTY_INT16 answers TWRC_CHECKSTATUS
    int cancelPicture = -1;       // the transfer (0-based) that ends in TWRC_CANCEL
    int failInfoPicture = -1;     // the picture whose DAT_IMAGEINFO fails
    int askClose = 0;             // the next enabling asks to be closed instead
    int damagedPicture = -1;      // the picture whose header claims more rows than it holds
};

// One triplet as the stand-in received it; a capability set also records
// its one-value.
struct TwainStandInCall {
    TW_UINT32 group;
    TW_UINT16 argument;
    TW_UINT16 message;
    TW_UINT16 itemType;
    TW_UINT32 item;
};

// Function types of the exports by name.
using TwainStandInConfigureProc = void (*)(const TwainStandInSettings* settings);
using TwainStandInCallsProc = int (*)(TwainStandInCall* calls, int capacity);
constexpr const char* kTwainStandInConfigure = "TwainStandInConfigure";
constexpr const char* kTwainStandInCalls = "TwainStandInCalls";
