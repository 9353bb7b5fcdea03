/*
 * Implements the scripted service. evaluate() copies the settings under the mutex and starts one
 * thread per check. That thread sleeps, may park at the hold until releaseReplies(), then calls
 * the reply and counts it. The test-side waits watch the held and reply counters through one
 * condition variable.
 */
#include "fakebiometrics.h"

#include <chrono>

FakeBiometrics::~FakeBiometrics()
{
    // Lets held checks go first; otherwise joining a thread parked at the hold would never return.
    releaseReplies();
    for (std::thread &thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
}

FakeBiometrics *FakeBiometrics::install(Biometrichandler *handler)
{
    auto fake = std::make_unique<FakeBiometrics>();
    FakeBiometrics *raw = fake.get();
    handler->setBackend(std::move(fake));
    return raw;
}

void FakeBiometrics::setOutcome(const Outcome &outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = outcome;
}

void FakeBiometrics::holdReplies(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hold = hold;
}

void FakeBiometrics::releaseReplies()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hold = false;
    }
    m_released.notify_all();
}

int FakeBiometrics::evaluations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_evaluations;
}

QString FakeBiometrics::lastReason() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastReason;
}

bool FakeBiometrics::waitForHeldChecks(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_progress.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this, count] { return m_held >= count; });
}

bool FakeBiometrics::waitForReplies(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_progress.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this, count] { return m_replies >= count; });
}

void FakeBiometrics::evaluate(const QString &reason, Reply reply)
{
    Outcome outcome;
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_evaluations;
        m_lastReason = reason;
        // Copied under the lock, so a later setOutcome() does not change what a check already
        // started answers.
        outcome = m_outcome;
        delayMs = m_delayMs;
    }
    m_threads.emplace_back([this, reply, outcome, delayMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_hold) {
                ++m_held;
                m_progress.notify_all();
                // Waits with the lock released. m_held counts only checks parked here, so
                // waitForHeldChecks sees them, and they drop out of the count once let go.
                m_released.wait(lock, [this] { return !m_hold; });
                --m_held;
            }
        }
        // Called without the lock held, so the reply can call the locked accessors.
        reply(outcome.success, outcome.errorCode);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_replies;
        }
        m_progress.notify_all();
    });
}
