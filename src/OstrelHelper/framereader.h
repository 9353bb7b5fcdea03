#ifndef FRAMEREADER_H
#define FRAMEREADER_H

#include "channelcodec.h"

#include <QList>
#include <QString>

#include <atomic>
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
// each read frame is kept until taken, and `notify` is called whenever one
// is ready. `notify` is called on the reader's thread with the reader's lock
// held: it must not call back into the reader, and once stop() has returned
// it is not called any more. The requests of a frame are handed over to
// `home`, the thread that takes them, once the reader knows that it hands
// them over; those it drops were never another thread's. The thread starts
// with the first frame.
class FrameReader
{
public:
    // The requests of one frame, in order; empty for a frame that does not
    // decode, decrypt whole or parse.
    using Requests = QList<ChannelCodec::Incoming>;

    FrameReader(std::unique_ptr<ChannelCodec> codec, QThread *home, std::function<void()> notify);
    // Stops reading, waits for the reader's thread to end and releases
    // every request not taken. The thread looks at the stop between the
    // slices of a frame's decryption, before the frame's text is parsed and
    // before each of its requests is built, so a frame of a hundred
    // megabytes holds this up for no longer than one of those steps.
    ~FrameReader();
    FrameReader(const FrameReader &) = delete;
    FrameReader &operator=(const FrameReader &) = delete;

    // Hands over a frame to be read after those handed over before; nothing
    // once stopped.
    void read(const QString &frame);
    // Reads no more: the frames not yet read are dropped, the frame being
    // read is given up at the next point where the stop is looked at, and
    // the reader's thread then ends. Does not wait for it.
    void stop();
    // The frames read so far and not yet taken, in order; their requests
    // are the caller's.
    QList<Requests> take();

    // The requests of the objects of a frame, each built as the codec
    // builds one; the requests are the caller's. `stopped`, when given, is
    // asked before each request, and once it answers true the rest are not
    // built.
    static Requests requestsOf(const QList<QJsonObject> &objects, const std::function<bool()> &stopped = {});
    // Releases the requests.
    static void release(Requests &requests);

private:
    void run();

    const std::unique_ptr<ChannelCodec> m_codec;
    QThread *const m_home;
    const std::function<void()> m_notify;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QString> m_frames;
    QList<Requests> m_read;
    // Set under the lock; read without it while a frame is being read.
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

#endif
