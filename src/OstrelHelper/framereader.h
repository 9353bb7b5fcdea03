#ifndef FRAMEREADER_H
#define FRAMEREADER_H

#include "channelcodec.h"

#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QThread;

// Reads long incoming frames on a thread of its own, so that decoding,
// decrypting and parsing a message of many megabytes, and turning it into
// requests, never holds up the GUI thread. It has a codec of its own on the
// channel's key, so that it never shares a cipher context with the GUI
// thread. Frames are read one at a time in the order they were handed over;
// each read frame is kept until taken, and `notify` is called (from the
// reader's thread) whenever one is ready. The requests are handed over to
// `home`, the thread that takes them. The thread starts with the first frame.
class FrameReader
{
public:
    // The requests of one frame, in order; empty for a frame that does not
    // decode, decrypt whole or parse.
    using Requests = QList<ChannelCodec::Incoming>;

    FrameReader(std::unique_ptr<ChannelCodec> codec, QThread *home, std::function<void()> notify);
    // Stops the thread after the frame being read and releases every
    // request not taken.
    ~FrameReader();
    FrameReader(const FrameReader &) = delete;
    FrameReader &operator=(const FrameReader &) = delete;

    // Hands over a frame to be read after those handed over before; nothing
    // once stopped.
    void read(const QString &frame);
    // Reads no more: the frames not yet read are dropped, and the frame
    // being read is dropped as soon as it is read.
    void stop();
    // The frames read so far and not yet taken, in order; their requests
    // are the caller's.
    QList<Requests> take();

    // The requests of the objects of a frame, each built as the codec
    // builds one; the requests are the caller's.
    static Requests requestsOf(const QList<QJsonObject> &objects);
    // Releases the requests.
    static void release(Requests &requests);

private:
    void run();
    bool stopping();

    const std::unique_ptr<ChannelCodec> m_codec;
    QThread *const m_home;
    const std::function<void()> m_notify;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QString> m_frames;
    QList<Requests> m_read;
    bool m_stopping = false;
    std::thread m_thread;
};

#endif
