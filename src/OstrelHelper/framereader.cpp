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
    if (m_thread.joinable())
        m_thread.join();
    for (Requests &requests : m_read)
        release(requests);
}

void FrameReader::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_frames.clear();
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
        if (!m_thread.joinable())
            m_thread = std::thread(&FrameReader::run, this);
    }
    m_wake.notify_one();
}

QList<FrameReader::Requests> FrameReader::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<Requests> read;
    read.swap(m_read);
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

bool FrameReader::stopping()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

void FrameReader::run()
{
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
            const QList<QJsonObject> objects = m_codec->readFrame(frame);
            frame.clear();
            // A helper that ends does not wait for requests nobody takes.
            if (stopping())
                return;
            requests = requestsOf(objects);
        }
        for (const ChannelCodec::Incoming &incoming : qAsConst(requests))
            incoming.request->moveToThread(m_home);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_read.append(requests);
        }
        m_notify();
    }
}
