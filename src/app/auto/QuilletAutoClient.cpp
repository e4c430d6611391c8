/*
 * Turns a command line into one exchange with a running program and the answer into an exit
 * status: 0 for success, 1 for a failed connection or refused request, 2 for arguments that fit no
 * form. The "job" form goes through CAuftragsServer and returns before a conversation is opened.
 * The other forms share one CDDEConv, which is connected before the command word is checked, so an
 * unknown command reaches the usage text only after a successful connection.
 */
#include "app/auto/QuilletAutoClient.h"

#include "app/AuftragsServer.h"
#include "platform/ui/dde/DDEServer.h"
#include "shell/handshake/QemHandshake.h"

namespace {

constexpr const char* kQuilletAutoTopic = "Berechnen";

int QuilletAutoUsage(std::ostream& err) {
    err << "usage: quillet_auto SERVICE monogramm TEMPLATE NEEDLE TEXT [FOLDER]\n"
           "       quillet_auto SERVICE poke ITEM VALUE | request ITEM | exit | topics\n"
           "       quillet_auto job FILE\n";
    return 2;
}

}  // namespace

int QuilletAutoMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A socket folder that is already set stays in force; the default fills in only when there is
    // none.
    if (DDEOrdner().empty()) {
        DDESetzeOrdner(QemSocketFolder());
    }
    if (args.size() == 2 && args[0] == "job") {
        // A negative result means that nobody took the request. Other results are printed, and 1
        // alone counts as success.
        const int code = CAuftragsServer::Sende(args[1], kQuilletAutoJobZeitMs);
        if (code < 0) {
            err << "no program takes job requests\n";
            return 1;
        }
        out << code << "\n";
        return code == 1 ? 0 : 1;
    }
    if (args.size() < 2) {
        return QuilletAutoUsage(err);
    }
    const std::string& service = args[0];
    const std::string& command = args[1];
    CDDEConv conv;
    const char* topic = command == "topics" ? "System" : kQuilletAutoTopic;
    if (!conv.ConnectTo(service.c_str(), topic)) {
        err << "cannot connect to " << service << "|" << topic << "\n";
        return 1;
    }
    CString text;
    if (command == "monogramm" && (args.size() == 5 || args.size() == 6)) {
        // The chain stops at the first refused poke, and the text is then not sent.
        const bool ok = (args.size() < 6 || conv.Poke("SchablonenPfad", args[5].c_str())) &&
                        conv.Poke("Schablone", args[2].c_str()) &&
                        conv.Poke("Nadel", args[3].c_str());
        std::vector<uint8_t> data(args[4].begin(), args[4].end());
        // CF_TEXT data ends with a zero byte, so "AB" is sent as three bytes.
        data.push_back(0);
        if (!ok ||
            !conv.Poke(CF_TEXT, "Monogramm", data.data(), data.size(), kQuilletAutoJobZeitMs) ||
            !conv.Request("MusterFertig", text, kDDEFrameZeitMs)) {
            err << "the job was not answered\n";
            return 1;
        }
        out << text.operator const char*() << "\n";
        return text == "1" ? 0 : 1;
    }
    if (command == "poke" && args.size() == 4) {
        return conv.Poke(args[2].c_str(), args[3].c_str()) ? 0 : 1;
    }
    if (command == "request" && args.size() == 3) {
        if (!conv.Request(args[2].c_str(), text, kDDEFrameZeitMs)) {
            return 1;
        }
        out << text.operator const char*() << "\n";
        return 0;
    }
    if (command == "topics" && args.size() == 2) {
        if (!conv.Request("Topics", text, kDDEFrameZeitMs)) {
            return 1;
        }
        out << text.operator const char*() << "\n";
        return 0;
    }
    if (command == "exit" && args.size() == 2) {
        return conv.Poke("Exit", "EXIT") ? 0 : 1;
    }
    return QuilletAutoUsage(err);
}
