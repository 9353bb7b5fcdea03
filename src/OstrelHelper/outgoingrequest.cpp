/*
 * Wraps one OstrelRequest in a unique_ptr from construction until send() or take(). At any moment
 * the request has one owner: the builder, HelperApplication, or whoever called take(). The setters
 * return the builder so calls can be chained. send() and sendList() delete the requests when no
 * HelperApplication exists. sendUnlock encrypts the field's text and builds the unlock request in
 * one expression.
 */
#include "outgoingrequest.h"

#include "helperapplication.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "qpasswordedit.h"

OutgoingRequest::OutgoingRequest(const QString &action)
    : m_request(std::make_unique<OstrelRequest>())
{
    m_request->setAction(action);
}

OutgoingRequest::~OutgoingRequest() = default;

OutgoingRequest &OutgoingRequest::type(const QString &type)
{
    m_request->setType(type);
    return *this;
}

OutgoingRequest &OutgoingRequest::data(const QVariant &data)
{
    m_request->setData(data);
    return *this;
}

OutgoingRequest &OutgoingRequest::extra(const QVariant &extra)
{
    m_request->setExtra(extra);
    return *this;
}

void OutgoingRequest::send()
{
    // The send function owns what it is handed, sent or not.
    if (HelperApplication *app = HelperApplication::instance())
        app->sendMessageToOstrel(m_request.release());
    else
        m_request.reset();
}

OstrelRequest *OutgoingRequest::take()
{
    return m_request.release();
}

void OutgoingRequest::sendList(const QList<OstrelRequest *> &requests)
{
    if (HelperApplication *app = HelperApplication::instance())
        app->sendMessagesToOstrel(requests);
    else
        qDeleteAll(requests);
}

void OutgoingRequest::sendUnlock(QPasswordEdit *field, bool quickUnlock)
{
    QString secret = field->text();
    const QString encrypted = HelperApplication::instance()->encryptString(secret);
    // Drops this local plain-text copy before the request is built.
    secret = QString();
    field->wipeText();
    OutgoingRequest(OstrelAction::unlock)
        .type(quickUnlock ? OstrelType::lockQuickUnlock : OstrelType::lockMasterPassword)
        .data(QVariantMap{{OstrelKey::masterPassword, encrypted}})
        .send();
}
