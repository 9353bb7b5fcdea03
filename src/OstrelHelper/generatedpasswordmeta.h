#ifndef GENERATEDPASSWORDMETA_H
#define GENERATEDPASSWORDMETA_H

#include <QObject>
#include <QString>

// One entry of the password history: a generated password the user took, the
// domain it was taken for and when (seconds since the epoch).
class GeneratedPasswordMeta : public QObject
{
    Q_OBJECT
public:
    GeneratedPasswordMeta(const QString &password, int updatetime, const QString &domain,
                          QObject *parent = nullptr);

    QString password() const { return m_password; }
    QString domain() const { return m_domain; }
    int updatetime() const { return m_updatetime; }

    void setPassword(const QString &password) { m_password = password; }
    void setDomain(const QString &domain) { m_domain = domain; }
    void setUpdatetime(int updatetime) { m_updatetime = updatetime; }

private:
    QString m_password;
    QString m_domain;
    int m_updatetime;
};

#endif
