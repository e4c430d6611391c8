// Makes a language module of "Quillet" from the translator's tables:
//
//   sprachmodul_erzeugen <module file> <file version> <table folder>
//
// The texts and tool tips become the module's string texts, the menu and
// dialog rows its sections (platform/ui/app/LanguageModule.h); rows not
// translated yet are left out, so the German text stands there. Fails
// (exit 1, a message on stderr) on a damaged table or a text code page
// 1252 cannot hold.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "app/sprachen/SprachTabellen.h"

namespace {

using sprachen::TabellenZeile;

bool Lies(const std::string& pfad, std::vector<TabellenZeile>& zeilen) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        std::cerr << pfad << ": cannot be read\n";
        return false;
    }
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    std::string fehler;
    zeilen = sprachen::LeseTabelle(inhalt.str(), fehler);
    if (!fehler.empty()) {
        std::cerr << pfad << ": " << fehler << "\n";
        return false;
    }
    return true;
}

// "<id>.<rest>" split at the first dot.
bool Teile(const std::string& schluessel, unsigned& id, std::string& rest) {
    const size_t punkt = schluessel.find('.');
    if (punkt == std::string::npos || punkt == 0) {
        return false;
    }
    try {
        id = unsigned(std::stoul(schluessel.substr(0, punkt)));
    } catch (...) {
        return false;
    }
    rest = schluessel.substr(punkt + 1);
    return !rest.empty();
}

// The module's sections of the menu or dialog rows by id, in id order.
bool Abschnitte(const std::string& art, const std::vector<TabellenZeile>& zeilen, std::string& out) {
    std::map<unsigned, std::string> abschnitte;
    for (const TabellenZeile& z : zeilen) {
        if (z.englisch.empty()) {
            continue;
        }
        unsigned id = 0;
        std::string rest;
        const auto text = sprachen::Utf8ZuCp1252(z.englisch);
        if (!Teile(z.schluessel, id, rest) || !text) {
            std::cerr << art << " row " << z.schluessel << ": bad key or a text code page 1252 lacks\n";
            return false;
        }
        abschnitte[id] += rest + "=" + *text + "\n";
    }
    for (const auto& [id, text] : abschnitte) {
        out += "[" + art + " " + std::to_string(id) + "]\n" + text;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: sprachmodul_erzeugen <module file> <file version> <table folder>\n";
        return 2;
    }
    const std::string ordner = std::string(argv[3]) + "/";
    std::vector<TabellenZeile> texte, tooltips, menues, dialoge;
    if (!Lies(ordner + sprachen::kTabelleTexte, texte) || !Lies(ordner + sprachen::kTabelleTooltips, tooltips) ||
        !Lies(ordner + sprachen::kTabelleMenues, menues) || !Lies(ordner + sprachen::kTabelleDialoge, dialoge)) {
        return 1;
    }
    std::map<unsigned long, std::string> ids;
    for (const auto* tabelle : {&texte, &tooltips}) {
        for (const TabellenZeile& z : *tabelle) {
            if (z.englisch.empty()) {
                continue;
            }
            const auto text = sprachen::Utf8ZuCp1252(z.englisch);
            unsigned long id = 0;
            try {
                id = std::stoul(z.schluessel);
            } catch (...) {
                id = 65536;
            }
            if (!text || id > 65535 || ids.count(id) != 0) {
                std::cerr << "text " << z.schluessel << ": bad id, an id twice or a text code page 1252 lacks\n";
                return 1;
            }
            ids[id] = *text;
        }
    }
    std::string modul = "QUILLET LANGUAGE 1\n; FileVersion=" + std::string(argv[2]) +
                        "\n; ProductVersion=" + std::string(argv[2]) + "\n; made from the tables in " +
                        "src/app/sprachen: change those, not this file\n";
    for (const auto& [id, text] : ids) {
        modul += std::to_string(id) + "=" + text + "\n";
    }
    if (!Abschnitte("MENU", menues, modul) || !Abschnitte("DIALOG", dialoge, modul)) {
        return 1;
    }
    const std::string neu = std::string(argv[1]) + ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus << modul;
        if (!aus) {
            std::cerr << argv[1] << ": cannot be written\n";
            return 1;
        }
    }
    return std::rename(neu.c_str(), argv[1]) == 0 ? 0 : 1;
}
