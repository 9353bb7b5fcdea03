#ifndef OUTGOINGREQUEST_H
#define OUTGOINGREQUEST_H

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class OstrelRequest;
class QPasswordEdit;

// Builds one message for the main application and sends it through
// HelperApplication's channel; every window sends this way:
//
//     OutgoingRequest(OstrelAction::search).data(QVariantMap{...}).send();
//
// A request that is built but never sent or taken is released with the
// builder.
class OutgoingRequest
{
public:
    explicit OutgoingRequest(const QString &action);
    ~OutgoingRequest();

    OutgoingRequest &type(const QString &type);
    OutgoingRequest &data(const QVariant &data);
    OutgoingRequest &extra(const QVariant &extra);

    // Sends the message in the single form (HelperApplication::sendMessageToOstrel).
    void send();
    // Hands the built request over, for a list message.
    OstrelRequest *take();

    // Sends the requests as one list message (HelperApplication::sendMessagesToOstrel),
    // which takes them over.
    static void sendList(const QList<OstrelRequest *> &requests);

    // Sends "unlock" with the master password or PIN typed into the field,
    // encrypted through the channel (HelperApplication::encryptString); the
    // field's locked copy is zeroed as soon as it is encrypted, the field
    // keeps the typed text.
    static void sendUnlock(QPasswordEdit *field, bool quickUnlock);

private:
    std::unique_ptr<OstrelRequest> m_request;
};

#endif
