#pragma once
// The German resources of "Quillet" as rows of the translator's tables
// (app/sprachen/SprachTabellen.h), and the English tables beside them.

#include <map>
#include <string>
#include <vector>

#include "app/sprachen/SprachTabellen.h"

namespace progtest {

// The tables' folder in the source tree.
std::string EnglischeTabellen();
// The English module the build puts beside the program.
std::string EnglischesModul();

// Enters the dialogs that enter their templates when first opened.
void TrageAlleDialogeEin();
// One table per file name, rows in the German resources' order; the
// English column empty.
std::map<std::string, std::vector<sprachen::TabellenZeile>> DeutscheZeilen();
// The rows of a table file (a failure when it is damaged).
std::vector<sprachen::TabellenZeile> LeseTabellenDatei(const std::string& name);

}  // namespace progtest
