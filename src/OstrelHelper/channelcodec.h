#ifndef CHANNELCODEC_H
#define CHANNELCODEC_H

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Crypto;
class OstrelRequest;

// The channel's wire format on a given cipher: frame text to message objects
// and requests (base64 decoding, decryption, JSON parsing, building the
// request), and requests to frame text (JSON, encryption, base64). It keeps
// no state besides the cipher and knows neither the socket nor the windows.
class ChannelCodec
{
public:
    // A request built from one incoming message object, and the tray flag
    // ("isWindowOnTrayIcon") when the object carried one.
    struct Incoming
    {
        OstrelRequest *request = nullptr; // no parent: the caller's to release
        bool hasTrayFlag = false;
        bool trayFlag = false;
    };

    explicit ChannelCodec(std::unique_ptr<Crypto> cipher);
    ~ChannelCodec();
    ChannelCodec(const ChannelCodec &) = delete;
    ChannelCodec &operator=(const ChannelCodec &) = delete;

    // The message objects of one frame, in order: the object, or each element
    // of an array (an element that is not an object gives an empty object).
    // Empty when the frame does not decode, decrypt whole (its padding
    // checked) or parse. The plaintext is wiped once parsed. `stopped`, when
    // given, is asked between the slices of the decryption and before the
    // parse: once it answers true the frame is given up, empty.
    QList<QJsonObject> readFrame(const QString &frame, const std::function<bool()> &stopped = {});

    // Builds the request for one message object.
    static Incoming buildRequest(const QJsonObject &object);

    // The frame text of one request in the single form (with "extra"), and of
    // several in the list form (one array, never with "extra").
    QString writeFrame(const OstrelRequest &request);
    QString writeFrame(const QList<OstrelRequest *> &requests);

    // The base64 text of the encryption of the bytes.
    QString encryptToText(const QByteArray &plain);

private:
    std::unique_ptr<Crypto> m_cipher;
};

#endif
