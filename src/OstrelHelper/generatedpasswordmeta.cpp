/*
 * Builds one password-history entry holding the password, domain and update time it is given.
 */
#include "generatedpasswordmeta.h"

// A parent, when given, deletes the entry along with itself.
GeneratedPasswordMeta::GeneratedPasswordMeta(const QString &password, int updatetime,
                                             const QString &domain, QObject *parent)
    : QObject(parent)
    , m_password(password)
    , m_domain(domain)
    , m_updatetime(updatetime)
{
}
