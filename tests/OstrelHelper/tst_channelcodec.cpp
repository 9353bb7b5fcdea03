// The channel's wire format on its own: frames in both directions, through
// the codec the helper uses, checked against a second cipher built from the
// same secret as the main application builds it.
#include "channelcodec.h"
#include "crypto.h"
#include "ostrelrequest.h"
#include "testmessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
// The secret both the codec under test and the peer cipher are built from; appending a character
// to it gives a cipher that must fail to read their frames.
const QString kSecret = QStringLiteral("codec test secret");

// The peer's side: what the main application encrypts and decrypts.
Crypto &peer()
{
    // The function-local static is built on the first call and lives for the whole run, so every
    // test encrypts and decrypts through one peer cipher object.
    static const std::unique_ptr<Crypto> cipher = Crypto::forChannel(kSecret);
    return *cipher;
}

// Serialises an object or array as compact JSON, encrypts it with the peer cipher and
// Base64-encodes it, giving the text a frame has on the wire. A scalar value goes through toObject
// and becomes an empty object, so tests that need a scalar plaintext encrypt raw bytes instead.
QString frameOf(const QJsonValue &value)
{
    const QByteArray json = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // Base64 output is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(peer().encrypt(json).toBase64());
}

// Undoes frameOf on the peer's side. If decryption or parsing fails, fromJson yields a null
// document, which is not an array, so the result is an empty object rather than an error.
QJsonValue readByPeer(const QString &frame)
{
    // The Latin-1 bytes of the frame text are the Base64 input; the decrypted bytes are parsed as
    // JSON.
    const QJsonDocument document = QJsonDocument::fromJson(peer().decrypt(QByteArray::fromBase64(frame.toLatin1())));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// {"action":"QuitHelper"} with trailing blanks up to 32 bytes, two whole
// blocks: its encryption ends in a block of padding alone.
QByteArray blockAlignedQuit()
{
    // The compact JSON is 23 bytes, so 32 - 23 = 9 blanks follow it. Trailing blanks are
    // whitespace that a JSON parser accepts after the value.
    QByteArray json("{\"action\":\"QuitHelper\"}");
    json.append(QByteArray(32 - json.size(), ' '));
    return json;
}

// The one request of a frame; null when the frame held none or several.
std::unique_ptr<OstrelRequest> onlyRequest(ChannelCodec &codec, const QJsonObject &message)
{
    // readFrame gives one object per array element, or a single object for a single-object frame;
    // any count other than one here means the frame is not a single request.
    const QList<QJsonObject> objects = codec.readFrame(frameOf(message));
    if (objects.size() != 1)
        return nullptr;
    // The Incoming result hands back a raw request pointer; the unique_ptr deletes it when the
    // test ends, which works because incoming requests have no parent, as incomingFields checks.
    return std::unique_ptr<OstrelRequest>(ChannelCodec::buildRequest(objects.first()).request);
}
} // namespace

// QtTest makes one instance of this class and runs every slot on it, so all tests share the one
// codec built from kSecret.
class ChannelCodecTest : public QObject
{
    Q_OBJECT

    ChannelCodec codec{Crypto::forChannel(kSecret)};

private slots:
    void bothEndsDeriveTheSameCipher()
    {
        // The same secret gives the same key and IV on both ends; another
        // secret cannot read the frame.
        const QString frame = codec.encryptToText("{\"action\":\"ready\"}");
        QCOMPARE(frame, QString::fromLatin1(peer().encrypt("{\"action\":\"ready\"}").toBase64()));
        // A codec from a different secret gets an empty list, not garbled objects.
        ChannelCodec other(Crypto::forChannel(kSecret + QLatin1Char('!')));
        QVERIFY(other.readFrame(frame).isEmpty());
        // Pins the channel version constant, so a change to it fails here next to the fixed frames
        // that depend on it.
        QCOMPARE(Crypto::kChannelVersion, 5);
    }

    void framesMadeApart()
    {
        // Frames made apart from the helper's code, by
        // tools/make-channel-vectors.py (the key with Python's PBKDF2, the
        // salt and IV with its own generator, the encryption with the
        // openssl command line): both ends of the channel read and write
        // them alike, so a fault that the helper's cipher shares with the
        // peer built from it above shows here.
        OstrelRequest ready;
        ready.setType(QStringLiteral("status"));
        ready.setAction(QStringLiteral("ready"));
        // The request sets no sender id, yet the expected frame must carry one, because writeFrame
        // writes its own sender id into every frame.
        QCOMPARE(codec.writeFrame(ready),
                 QStringLiteral("XkN5OOU+gwpR5uXGBJubhNxK/bcPi/Xc4i8rDXcLEG6WmVPUfIs0V9+OZQSPIg181Vvsnocw5XIh84Y1dzajgQ=="));
        OstrelRequest copy;
        copy.setAction(QStringLiteral("textCopy"));
        // Non-ASCII text given as UTF-8 escapes, so this vector covers multi-byte characters in
        // the data field.
        copy.setData(QString::fromUtf8("tr\xc3\xa8s \xe2\x82\xac"));
        QCOMPARE(codec.writeFrame(copy),
                 QStringLiteral("jslbhaeOFeIz9D2xNrM8hCPny+6/+zrY6oZP6WHltCIQzSTVdGXlb9ppiWBjy+gZDXPw9Navkh5AQ4XtvNGakooKrUxOPx26jX4gw1Hy6ls="));

        // [{"action":"hideWindow"},{"data":{"language":"de"},"type":"Settings","action":"UpdateSettings"}]
        const QList<QJsonObject> list = codec.readFrame(QStringLiteral(
            "IbutUJWAJFFgQhGbxz5Hm4ahnUBbVDBvrAr4Nh5TxjgWbAFtuFhfG1aNrb6SBldUErIJgWBBIOQP72hKPFwsGf6XAbUGmKcuX5UZEfBtoSb8"
            "SzTMGEnhQW7pdCbaK9tpkdaF9Xt0IrLY740rothh3g=="));
        // QJsonObject equality ignores key order, so the key order inside the decrypted text need
        // not match these literals.
        QCOMPARE(list, (QList<QJsonObject>{QJsonObject{{"action", "hideWindow"}},
                                           QJsonObject{{"type", "Settings"}, {"action", "UpdateSettings"},
                                                       {"data", QJsonObject{{"language", "de"}}}}}));
        // {"action":"QuitHelper"} and blanks, 32 bytes: a last block of
        // padding alone.
        QCOMPARE(codec.readFrame(QStringLiteral("gFpyL6DkqqbRuC7VqbcEHCygkI7dOqj63nF3NNyc7awiUlXy6otb9q4qWqY1BeZa")),
                 (QList<QJsonObject>{QJsonObject{{"action", "QuitHelper"}}}));
    }

    // -- outgoing -----------------------------------------------------------

    void singleForm_data()
    {
        // Each row sets the request's fields and gives the exact object the peer should decode
        // from the written frame.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("senderId");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonValue sender(QStringLiteral("OstrelHelper"));
        // An empty type, sender id, data or extra leaves that key out, while senderId is written
        // as OstrelHelper in every row.
        QTest::newRow("action only") << QString() << "event" << QString() << QVariant() << QVariant()
                                     << QJsonObject{{"action", "event"}, {"senderId", sender}};
        QTest::newRow("own sender id is not used") << "status" << "ready" << "someone" << QVariant() << QVariant()
            << QJsonObject{{"type", "status"}, {"action", "ready"}, {"senderId", sender}};
        QTest::newRow("text data") << QString() << "textCopy" << QString() << QVariant(QStringLiteral("a\"<b>"))
            << QVariant() << QJsonObject{{"action", "textCopy"}, {"senderId", sender}, {"data", "a\"<b>"}};
        // Map values for data and extra become nested JSON objects.
        QTest::newRow("map data and extra") << QString() << "autofill" << QString()
            << QVariant(QVariantMap{{"uuid", "u-1"}}) << QVariant(QVariantMap{{"tabID", 4}})
            << QJsonObject{{"action", "autofill"}, {"senderId", sender}, {"data", QJsonObject{{"uuid", "u-1"}}},
                           {"extra", QJsonObject{{"tabID", 4}}}};
        // An empty map for extra still writes "extra":{}, while an invalid QVariant writes no key,
        // so an unset extra and an empty one are told apart.
        QTest::newRow("empty object extra is sent") << QString() << "autofill" << QString() << QVariant()
            << QVariant(QVariantMap()) << QJsonObject{{"action", "autofill"}, {"senderId", sender}, {"extra", QJsonObject()}};
        // Even with no action a frame is written, holding only the sender id.
        QTest::newRow("nothing but the sender") << QString() << QString() << QString() << QVariant() << QVariant()
            << QJsonObject{{"senderId", sender}};
    }

    void singleForm()
    {
        QFETCH(QString, type);
        QFETCH(QString, action);
        QFETCH(QString, senderId);
        QFETCH(QVariant, data);
        QFETCH(QVariant, extra);
        QFETCH(QJsonObject, expected);
        OstrelRequest request;
        request.setType(type);
        request.setAction(action);
        request.setSenderId(senderId);
        request.setData(data);
        request.setExtra(extra);
        const QString frame = codec.writeFrame(request);
        QCOMPARE(readByPeer(frame).toObject(), expected);
        // Compact JSON: no spaces or line breaks.
        QVERIFY(!peer().decrypt(QByteArray::fromBase64(frame.toLatin1())).contains(' '));
    }

    void listFormNeverWritesExtra()
    {
        OstrelRequest first;
        first.setType(QStringLiteral("settings"));
        first.setAction(QStringLiteral("updateSettings"));
        first.setData(QVariantMap{{"PasswordLength", 20}});
        first.setExtra(QVariantMap{{"x", 1}});
        OstrelRequest second;
        second.setAction(QStringLiteral("copypassword"));
        second.setExtra(QStringLiteral("dropped"));
        const QJsonArray expected{
            QJsonObject{{"type", "settings"}, {"action", "updateSettings"}, {"senderId", "OstrelHelper"},
                        {"data", QJsonObject{{"PasswordLength", 20}}}},
            QJsonObject{{"action", "copypassword"}, {"senderId", "OstrelHelper"}}};
        // The null pointer in the list is skipped, leaving two elements. In the list form data is
        // kept but extra is dropped, whether it is a map or text.
        QCOMPARE(readByPeer(codec.writeFrame(QList<OstrelRequest *>{&first, nullptr, &second})).toArray(), expected);
    }

    // -- incoming -----------------------------------------------------------

    void incomingFields_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QVariant>("extra");
        QTest::newRow("point") << QJsonObject{{"action", "x1"}, {"point", QJsonObject{{"x", 100}, {"y", 200}}}}
                               << QPoint(100, 200) << QVariant();
        // A non-integral x is read as 0 while y is kept, so the point is (0, 200) rather than a
        // rounded value.
        QTest::newRow("fractional x") << QJsonObject{{"action", "x1"}, {"point", QJsonObject{{"x", 100.5}, {"y", 200}}}}
                                      << QPoint(0, 200) << QVariant();
        // A point that is not an object leaves the default QPoint.
        QTest::newRow("point not an object") << QJsonObject{{"action", "x1"}, {"point", "10,20"}} << QPoint() << QVariant();
        QTest::newRow("own extra") << QJsonObject{{"action", "x1"}, {"extra", QJsonObject{{"k", "v"}}}}
                                   << QPoint() << QVariant(QVariantMap{{"k", "v"}});
        // Once any flag key is present, extra is rebuilt from the flags and the message's own
        // extra object is dropped; url is added as empty text when absent.
        QTest::newRow("flags replace extra")
            << QJsonObject{{"action", "x1"}, {"extra", QJsonObject{{"k", "v"}}}, {"isShowButtonShown", true}}
            << QPoint() << QVariant(QVariantMap{{"isShowButtonShown", true}, {"url", ""}});
        QTest::newRow("url travels with isShowButtonShown")
            << QJsonObject{{"action", "x1"}, {"isShowButtonShown", false}, {"url", "https://a.example"}}
            << QPoint() << QVariant(QVariantMap{{"isShowButtonShown", false}, {"url", "https://a.example"}});
        // url and tabID on their own create no extra.
        QTest::newRow("lone url and tabID are ignored")
            << QJsonObject{{"action", "x1"}, {"url", "https://a.example"}, {"tabID", 9}} << QPoint() << QVariant();
        QTest::newRow("tabID travels with isHttpAuthentication")
            << QJsonObject{{"action", "x1"}, {"isHttpAuthentication", true}, {"tabID", 9}, {"isLogin", true}}
            << QPoint() << QVariant(QVariantMap{{"isHttpAuthentication", true}, {"tabID", 9}, {"isLogin", true}});
        // A tabID sent as text becomes 0 rather than being parsed.
        QTest::newRow("tabID not a number")
            << QJsonObject{{"action", "x1"}, {"isHttpAuthentication", true}, {"tabID", "9"}}
            << QPoint() << QVariant(QVariantMap{{"isHttpAuthentication", true}, {"tabID", 0}});
        // A flag that is not a bool, such as isLogin "yes", reads as false; flags absent from the
        // message are left out of the map.
        QTest::newRow("all flags")
            << QJsonObject{{"action", "x1"}, {"IsCardFavorite", true}, {"isCreditCard", false}, {"isIdentity", true},
                           {"isLogin", "yes"}}
            << QPoint() << QVariant(QVariantMap{{"IsCardFavorite", true}, {"isCreditCard", false},
                                               {"isIdentity", true}, {"isLogin", false}});
    }

    void incomingFields()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QPoint, point);
        QFETCH(QVariant, extra);
        const std::unique_ptr<OstrelRequest> request = onlyRequest(codec, message);
        QVERIFY(request);
        QCOMPARE(request->point, point);
        // An empty map and a missing extra both give an empty map here, so the next line checks
        // nullness separately; the "point" row expects a null extra.
        QCOMPARE(request->extraObject().toVariantMap(), extra.toMap());
        QCOMPARE(request->extra.isNull(), extra.isNull());
        QVERIFY(!request->parent());
    }

    void incomingTextFieldsAndData()
    {
        const std::unique_ptr<OstrelRequest> request = onlyRequest(
            codec, QJsonObject{{"type", "T"}, {"action", "x1"}, {"senderId", "main"}, {"tabUrl", 5},
                               {"data", QJsonArray{1, "two", QJsonObject{{"three", 3}}}}});
        QVERIFY(request);
        QCOMPARE(request->type, QStringLiteral("T"));
        QCOMPARE(request->senderId, QStringLiteral("main"));
        // A tabUrl sent as a number reads as empty text, not "5".
        QCOMPARE(request->tabUrl, QString()); // not text
        // Comparing through QJsonValue checks that nested arrays and objects survive conversion to
        // a QVariant.
        QCOMPARE(QJsonValue::fromVariant(request->data), QJsonValue(QJsonArray{1, "two", QJsonObject{{"three", 3}}}));
    }

    void trayFlag_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("flag");
        QTest::newRow("true") << QJsonValue(true) << true << true;
        QTest::newRow("false") << QJsonValue(false) << true << false;
        // Text is present but false, so hasTrayFlag and trayFlag carry presence and value
        // separately.
        QTest::newRow("text is false") << QJsonValue(QStringLiteral("yes")) << true << false;
        // Undefined marks the row in which the key is not inserted at all.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false << false;
    }

    void trayFlag()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, present);
        QFETCH(bool, flag);
        QJsonObject message = TestMessages::action(QStringLiteral("x1"));
        if (!value.isUndefined())
            message.insert(QStringLiteral("isWindowOnTrayIcon"), value);
        const ChannelCodec::Incoming incoming = ChannelCodec::buildRequest(message);
        // Incoming does not delete its request, so the test takes it.
        std::unique_ptr<OstrelRequest> owned(incoming.request);
        QCOMPARE(incoming.hasTrayFlag, present);
        QCOMPARE(incoming.trayFlag, flag);
    }

    void arrayGivesOneObjectPerElement()
    {
        const QList<QJsonObject> objects = codec.readFrame(
            frameOf(QJsonArray{TestMessages::action(QStringLiteral("hideWindow")), 7,
                               TestMessages::action(QStringLiteral("x2"))}));
        // The number 7 keeps its own entry instead of being skipped, so positions in the list
        // match positions in the array.
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects.at(0).value("action").toString(), QStringLiteral("hideWindow"));
        // An element that is not an object builds a request with every field empty.
        const std::unique_ptr<OstrelRequest> empty(ChannelCodec::buildRequest(objects.at(1)).request);
        QVERIFY(empty->type.isEmpty() && empty->action.isEmpty() && empty->tabUrl.isEmpty());
        QVERIFY(empty->data.isNull() && empty->extra.isNull());
        QCOMPARE(objects.at(2).value("action").toString(), QStringLiteral("x2"));
    }

    void damagedFramesHoldNothing_data()
    {
        QTest::addColumn<QString>("frame");
        const QString good = frameOf(QJsonObject{{"action", "showItems"}});
        QTest::newRow("not base64") << QStringLiteral("%%%% not base64 %%%%");
        QTest::newRow("empty") << QString();
        // Cutting the last 8 Base64 characters leaves a ciphertext shorter than the peer produced.
        QTest::newRow("truncated") << good.left(good.size() - 8);
        // Properly encrypted, but the plaintext is not JSON; the next row is JSON that is neither
        // an object nor an array.
        QTest::newRow("not json") << QString::fromLatin1(peer().encrypt("QuitHelper").toBase64());
        QTest::newRow("json scalar") << QString::fromLatin1(peer().encrypt("42").toBase64());
        // Unencrypted JSON sent as if it were a frame.
        QTest::newRow("plain json") << QStringLiteral("{\"action\":\"QuitHelper\"}");

        // A plaintext of whole blocks: every block but the last is a whole
        // message, so a frame whose padding check fails must not be read
        // from what came out before it.
        const QByteArray quit = blockAlignedQuit();
        // Checks the helper's claim that the plaintext is exactly two 16-byte blocks.
        QVERIFY(quit.size() % 16 == 0);
        const QByteArray sealed = peer().encrypt(quit);
        const auto damaged = [](QByteArray bytes, int index) {
            // XOR with a nonzero mask always changes the byte.
            bytes[index] = static_cast<char>(bytes.at(index) ^ 0x5a);
            return QString::fromLatin1(bytes.toBase64());
        };
        QTest::newRow("whole blocks, last byte changed") << damaged(sealed, sealed.size() - 1);
        // With 16-byte blocks, size - 16 is the first byte of the final block, the one holding
        // padding alone.
        QTest::newRow("whole blocks, first byte of the padding block changed") << damaged(sealed, sealed.size() - 16);
        // Dropping one byte leaves a ciphertext whose length is not a multiple of the block size.
        QTest::newRow("whole blocks, one byte cut off") << QString::fromLatin1(sealed.left(sealed.size() - 1).toBase64());
        // Keeps quit.size() + 1 = 33 bytes, one byte more than the plaintext's two whole blocks.
        QTest::newRow("whole blocks, cut a byte past the message")
            << QString::fromLatin1(sealed.left(quit.size() + 1).toBase64());
    }

    void damagedFramesHoldNothing()
    {
        QFETCH(QString, frame);
        // Every damaged frame yields an empty list, never objects decoded from its readable front
        // part.
        QVERIFY(codec.readFrame(frame).isEmpty());
    }

    void wholeBlockMessageIsRead()
    {
        // The same message undamaged is read: it is the damage that drops it.
        const QList<QJsonObject> objects = codec.readFrame(QString::fromLatin1(peer().encrypt(blockAlignedQuit()).toBase64()));
        // Exactly one object comes back; the trailing blanks do not add an element.
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first().value(QStringLiteral("action")).toString(), QStringLiteral("QuitHelper"));
    }

    // -- keeping incoming requests ----------------------------------------------

    void keepingARequest()
    {
        // owner is destroyed at the end of the test and deletes whatever is still its child, so
        // the request kept last is freed with it.
        QObject owner;
        OstrelRequest *kept = nullptr;
        auto *first = new OstrelRequest();
        // QPointer becomes null once the request is deleted, which is how the test sees a release.
        QPointer<OstrelRequest> firstGuard(first);
        OstrelRequest::keep(kept, first, &owner);
        QCOMPARE(kept, first);
        QCOMPARE(first->parent(), &owner);
        // The dispatcher leaves a kept request alone.
        OstrelRequest::releaseUnlessKept(first);
        QVERIFY(!firstGuard.isNull());
        // Keeping it again changes nothing; a new one releases the old one.
        OstrelRequest::keep(kept, first, &owner);
        QVERIFY(!firstGuard.isNull());
        auto *second = new OstrelRequest();
        OstrelRequest::keep(kept, second, &owner);
        // Keeping a second request in the same slot deleted the first at once, not later.
        QVERIFY(firstGuard.isNull());
        QCOMPARE(kept, second);

        auto *loose = new OstrelRequest();
        QPointer<OstrelRequest> looseGuard(loose);
        // A request that was never kept is deleted immediately by releaseUnlessKept.
        OstrelRequest::releaseUnlessKept(loose);
        QVERIFY(looseGuard.isNull());
    }
};

// Runs the tests under a QCoreApplication with no GUI; QPoint and the JSON classes need only
// QtCore.
QTEST_GUILESS_MAIN(ChannelCodecTest)
#include "tst_channelcodec.moc"
