#include "framereader.h"

#include "ostrelrequest.h"

#include <QThread>

FrameReader::FrameReader(std::unique_ptr<ChannelCodec> codec, QThread *home, std::function<void()> notify)
    : m_codec(std::move(codec))
    , m_home(home)
    , m_notify(std::move(notify))
{
}

FrameReader::~FrameReader()
{
    stop();
    // The thread uses the codec, and may hold requests of its own, until it
    // ends: it must be gone before either goes, and before the process runs
    // its exit handlers.
    if (m_thread.joinable())
        m_thread.join();
    QList<Requests> untaken = take();
    for (Requests &requests : untaken)
        release(requests);
}

void FrameReader::stop()
{
    std::deque<QString> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_frames);
    }
    m_wake.notify_all();
}

void FrameReader::read(const QString &frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_frames.push_back(frame);
    }
    if (!m_thread.joinable())
        m_thread = std::thread(&FrameReader::run, this);
    m_wake.notify_one();
}

QList<FrameReader::Requests> FrameReader::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<Requests> read;
    read.swap(m_read);
    return read;
}

FrameReader::Requests FrameReader::requestsOf(const QList<QJsonObject> &objects, const std::function<bool()> &stopped)
{
    Requests requests;
    requests.reserve(objects.size());
    for (const QJsonObject &object : objects) {
        if (stopped && stopped())
            break;
        requests.append(ChannelCodec::buildRequest(object));
    }
    return requests;
}

void FrameReader::release(Requests &requests)
{
    for (const ChannelCodec::Incoming &incoming : qAsConst(requests))
        delete incoming.request;
    requests.clear();
}

void FrameReader::run()
{
    const std::function<bool()> stopped = [this] { return m_stopping.load(); };
    for (;;) {
        QString frame;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_frames.empty(); });
            if (m_stopping)
                return;
            frame = std::move(m_frames.front());
            m_frames.pop_front();
        }
        Requests requests;
        {
            // The frame's text and its message objects go before the
            // requests are handed over.
            const QList<QJsonObject> objects = m_codec->readFrame(frame, stopped);
            frame.clear();
            requests = requestsOf(objects, stopped);
        }
        // Moved, handed over and announced under the lock, and only when
        // the reader has not stopped: once it has, nothing more is, the
        // receiver of the notice may go, and what is dropped is released
        // here, on the thread whose objects the requests still are.
        bool handedOver = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_stopping) {
                for (const ChannelCodec::Incoming &incoming : qAsConst(requests))
                    incoming.request->moveToThread(m_home);
                m_read.append(requests);
                m_notify();
                handedOver = true;
            }
        }
        if (!handedOver) {
            release(requests);
            return;
        }
    }
}
