#ifndef FRAMEREADER_H
#define FRAMEREADER_H

#include "channelcodec.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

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
    // Stops reading and releases every request not taken. A frame still
    // being read is not waited for: the thread finishes it on its own,
    // drops it and ends, and `notify` is not called any more.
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
    // What the thread and the reader share; the thread holds it until it
    // ends, which may be after the reader has gone.
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    bool m_started = false;
};

#endif
