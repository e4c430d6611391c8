#pragma once
// Stand-ins of the machine side for the machine-link tests: the
// machine-control program's ring-buffer handshake as a thread that answers
// "ZavI1_ExtEnq" under the lock, and a tracer that collects what
// TraceMessage sends.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class KestoTestPeer {
public:
    enum class Antwort {
        Gewaehren,  // grants access and confirms deletions (moving "ZavI1_Rn")
        Nie,        // never answers
    };
    // iniPath: the machine INI in Windows or plain form.
    KestoTestPeer(std::string iniPath, std::string ringFolder, Antwort antwort);
    ~KestoTestPeer();
    KestoTestPeer(const KestoTestPeer&) = delete;
    KestoTestPeer& operator=(const KestoTestPeer&) = delete;
    // The requests seen, in order ("1", "2", "0").
    // Waits up to the time for `count` of them.
    std::vector<std::string> Anfragen(size_t count = 0, int millis = 1000) const;

private:
    void Laufe();
    void Bediene();

    std::string m_ini;
    std::string m_ring;
    Antwort m_antwort;
    std::string m_letzte = "0";
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_anfragen;
    std::thread m_thread;
};

class TracerTestEmpfaenger {
public:
    // liest false: a tracer that accepts but never reads.
    explicit TracerTestEmpfaenger(bool liest = true);
    ~TracerTestEmpfaenger();
    TracerTestEmpfaenger(const TracerTestEmpfaenger&) = delete;
    TracerTestEmpfaenger& operator=(const TracerTestEmpfaenger&) = delete;
    bool Lauscht() const { return m_fd >= 0; }
    // Waits up to the time for `count` pieces; the pieces received.
    std::vector<std::string> Stuecke(size_t count, int millis = 1000);
    // The pieces joined up to the first terminating zero of each text.
    std::string Text(size_t count, int millis = 1000);

private:
    void Laufe();
    int m_fd = -1;
    bool m_liest;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::string> m_stuecke;
    std::vector<int> m_clients;
    std::thread m_thread;
};
