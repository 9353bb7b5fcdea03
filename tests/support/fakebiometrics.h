#ifndef FAKEBIOMETRICS_H
#define FAKEBIOMETRICS_H

#include "biometrichandler.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A scripted fingerprint service for tests, installed with
// Biometrichandler::setBackend. Each check replies from a thread of its own,
// as the system's service does: after `delayMs`, or, while replies are held,
// only when releaseReplies() lets every pending check answer back to back.
// A test can wait, without running the event loop, until checks have got
// as far as the hold or have replied.
class FakeBiometrics : public BiometricBackend
{
public:
    struct Outcome
    {
        bool success = true;
        int errorCode = 0;
    };

    FakeBiometrics() = default;
    ~FakeBiometrics() override;

    // Installs a fresh service on the handler and returns it (owned by the
    // handler from then on).
    static FakeBiometrics *install(Biometrichandler *handler);

    // What the service answers to canEvaluate() and to each check.
    void setAvailable(bool available) { m_available = available; }
    void setOutcome(const Outcome &outcome);
    void setDelayMs(int delayMs) { m_delayMs = delayMs; }
    void holdReplies(bool hold);
    void releaseReplies();

    int evaluations() const;
    QString lastReason() const;

    // Block the calling thread (no events are processed meanwhile) until at
    // least `count` checks wait at the hold, or have replied (the reply has
    // returned, so that a result it queued for the GUI thread is in the
    // queue); false when that did not happen within the time.
    bool waitForHeldChecks(int count, int timeoutMs);
    bool waitForReplies(int count, int timeoutMs);

    bool canEvaluate() override { return m_available; }
    void evaluate(const QString &reason, Reply reply) override;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    // Told whenever a check reaches the hold or has replied.
    std::condition_variable m_progress;
    bool m_available = true;
    Outcome m_outcome;
    int m_delayMs = 50;
    bool m_hold = false;
    int m_evaluations = 0;
    int m_held = 0;
    int m_replies = 0;
    QString m_lastReason;
    std::vector<std::thread> m_threads;
};

#endif
