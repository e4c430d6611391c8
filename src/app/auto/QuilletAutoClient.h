#pragma once
// The small client of the automation, the program "quillet_auto": it asks
// a running "Quillet" of the same user.
//
//   quillet_auto SERVICE monogramm TEMPLATE NEEDLE TEXT [TEMPLATE-FOLDER]
//       pokes the template, needle (and folder) and the text into topic
//       "Berechnen", prints "MusterFertig"; exit status 0 when it is "1".
//   quillet_auto SERVICE poke ITEM VALUE | request ITEM | exit | topics
//   quillet_auto job FILE
//       hands a job request file to the job request mode, prints the code.

#include <ostream>
#include <string>
#include <vector>

// The job may take long: the client waits this long for a poke's answer.
constexpr int kQuilletAutoJobZeitMs = 180000;

int QuilletAutoMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
