#include "framereader.h"

#include "ostrelrequest.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct FrameReader::Shared
{
    Shared(std::unique_ptr<ChannelCodec> cipherCodec, QThread *homeThread, std::function<void()> notice)
        : codec(std::move(cipherCodec))
        , home(homeThread)
        , notify(std::move(notice))
    {
    }

    const std::unique_ptr<ChannelCodec> codec;
    QThread *const home;
    const std::function<void()> notify;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QString> frames;
    QList<Requests> read;
    bool stopping = false;
};

FrameReader::FrameReader(std::unique_ptr<ChannelCodec> codec, QThread *home, std::function<void()> notify)
    : m_shared(std::make_shared<Shared>(std::move(codec), home, std::move(notify)))
{
}

FrameReader::~FrameReader()
{
    stop();
    QList<Requests> untaken = take();
    for (Requests &requests : untaken)
        release(requests);
}

void FrameReader::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->frames.clear();
    }
    m_shared->wake.notify_all();
}

void FrameReader::read(const QString &frame)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        if (m_shared->stopping)
            return;
        m_shared->frames.push_back(frame);
    }
    if (!m_started) {
        m_started = true;
        std::thread(&FrameReader::run, m_shared).detach();
    }
    m_shared->wake.notify_one();
}

QList<FrameReader::Requests> FrameReader::take()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    QList<Requests> read;
    read.swap(m_shared->read);
    return read;
}

FrameReader::Requests FrameReader::requestsOf(const QList<QJsonObject> &objects)
{
    Requests requests;
    requests.reserve(objects.size());
    for (const QJsonObject &object : objects)
        requests.append(ChannelCodec::buildRequest(object));
    return requests;
}

void FrameReader::release(Requests &requests)
{
    for (const ChannelCodec::Incoming &incoming : qAsConst(requests))
        delete incoming.request;
    requests.clear();
}

void FrameReader::run(std::shared_ptr<Shared> shared)
{
    for (;;) {
        QString frame;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&shared] { return shared->stopping || !shared->frames.empty(); });
            if (shared->stopping)
                return;
            frame = std::move(shared->frames.front());
            shared->frames.pop_front();
        }
        Requests requests;
        {
            // The frame's text and its message objects go before the
            // requests are handed over.
            const QList<QJsonObject> objects = shared->codec->readFrame(frame);
            frame.clear();
            {
                // A helper that ends does not wait for requests nobody
                // takes.
                std::lock_guard<std::mutex> lock(shared->mutex);
                if (shared->stopping)
                    return;
            }
            requests = requestsOf(objects);
        }
        for (const ChannelCodec::Incoming &incoming : qAsConst(requests))
            incoming.request->moveToThread(shared->home);
        // Handed over and announced under the lock: once the reader has
        // stopped, nothing more is, and the receiver of the notice may go.
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->stopping) {
            release(requests);
            return;
        }
        shared->read.append(requests);
        shared->notify();
    }
}
