#ifndef OSTRELREQUEST_H
#define OSTRELREQUEST_H

#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

// One message of the channel, in either direction. Senders create it on the
// heap without a parent and hand it to HelperApplication's send functions,
// which take ownership.
class OstrelRequest : public QObject
{
    Q_OBJECT
public:
    explicit OstrelRequest(QObject *parent = nullptr);
    // Copies type, action, senderId, data, point and extra; tabUrl stays
    // empty and the tray state is not copied.
    OstrelRequest(const OstrelRequest &other, QObject *parent);

    void setType(const QString &value) { type = value; }
    void setAction(const QString &value) { action = value; }
    void setSenderId(const QString &value) { senderId = value; }
    void setData(const QVariant &value) { data = value; }
    void setTabUrl(const QString &value) { tabUrl = value; }
    void setMousePoint(const QPoint &value) { point = value; }
    void setExtra(const QVariant &value) { extra = value; }
    // Stores 2 for true and 1 for false; 0 means unset.
    void setWindowsOnTrayIcon(bool onTrayIcon) { trayState = onTrayIcon ? 2 : 1; }

    // "extra" as a JSON object, whether it holds an object (the flag object)
    // or a map (what an incoming "extra" becomes); anything else gives an
    // empty object.
    QJsonObject extraObject() const;

    // Incoming requests belong to the dispatcher until dispatch ends. A
    // receiver that needs one later keeps it: keep() releases the request the
    // receiver kept before, stores the new one and makes the owner its
    // parent. When dispatch ends, releaseUnlessKept() releases a request that
    // nobody kept (one without a parent).
    static void keep(OstrelRequest *&kept, OstrelRequest *incoming, QObject *owner);
    static void releaseUnlessKept(OstrelRequest *request);

    // Writes the request to the log at critical level. A developer's aid that
    // nothing calls: the fields may hold secrets.
    void printDebug() const;

    QString type;
    QString action;
    QString senderId;
    QString tabUrl;
    QVariant data;
    QPoint point;
    QVariant extra;
    int trayState = 0;
};

#endif
