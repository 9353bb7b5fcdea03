#ifndef OSTRELPROTOCOL_H
#define OSTRELPROTOCOL_H

#include <QString>

// The names the helper and the main application speak on the channel: the
// actions of the messages and the keys inside their "data". Every sender and
// receiver uses these constants, so a name is written once.
//
// Incoming action names are matched without regard to case (OstrelAction::is),
// except "QuitHelper", which must match exactly.
namespace OstrelAction {

// True when the action names the given one, ignoring case.
inline bool is(const QString &action, const QString &name)
{
    return action.compare(name, Qt::CaseInsensitive) == 0;
}

// -- from the main application ------------------------------------------------
inline const QString quitHelper = QStringLiteral("QuitHelper");
inline const QString dbNotFound = QStringLiteral("DBNotFound");
inline const QString initSettings = QStringLiteral("InitSettings");
inline const QString updateSettingsIncoming = QStringLiteral("UpdateSettings");
inline const QString passwordHistoryItems = QStringLiteral("passwordhistoryitems");
inline const QString saveDialog = QStringLiteral("Save");
inline const QString updateOrNew = QStringLiteral("UpdateOrNew");
inline const QString lockAppDialog = QStringLiteral("lockAppDialog");
inline const QString updatePassword = QStringLiteral("updatePassword");
inline const QString askToSaveUrl = QStringLiteral("askToSaveUrl");
inline const QString lockApp = QStringLiteral("lockApp");
inline const QString passwordMisMatch = QStringLiteral("PasswordMisMatch");
inline const QString showItems = QStringLiteral("showItems");
inline const QString lockAppWindow = QStringLiteral("lockAppWindow");
inline const QString hideWindow = QStringLiteral("hideWindow");
inline const QString edgeBeta = QStringLiteral("EdgeBeta");
inline const QString unlockApp = QStringLiteral("unlockApp");
inline const QString gotCardWithUuid = QStringLiteral("gotcardwithuuid");

// -- from the core ----------------------------------------------------------------
inline const QString ready = QStringLiteral("ready");
inline const QString event = QStringLiteral("event");
inline const QString openOstrel = QStringLiteral("openOstrel");
inline const QString textCopy = QStringLiteral("textCopy");

// -- from the popup, its item list and its detail page ----------------------------
inline const QString search = QStringLiteral("search");
inline const QString autofill = QStringLiteral("autofill");
inline const QString autofillWithUrl = QStringLiteral("autofill_with_url");
inline const QString getCardWithUuid = QStringLiteral("getCardWithUUID");
inline const QString shortcutTriggered = QStringLiteral("action_shortcut_triggered");
inline const QString showAllCardDomain = QStringLiteral("action_Show_All_Card_Domain");
inline const QString applicationInactive = QStringLiteral("ApplicationInactive");
inline const QString pluginWindowHidden = QStringLiteral("PluginWindowHidden");
inline const QString quitOstrel = QStringLiteral("quitOstrel");
inline const QString clearRecent = QStringLiteral("clearRecent");

// -- from the unlock view and the save dialog ----------------------------------
inline const QString unlock = QStringLiteral("unlock");
inline const QString save = QStringLiteral("save");
inline const QString saveNever = QStringLiteral("savenever");
inline const QString appendUrlToCard = QStringLiteral("appendURLToCard");

// -- from the password generator --------------------------------------------------
inline const QString fillGeneratedPassword = QStringLiteral("fillGeneratedPassword");
inline const QString updateSettings = QStringLiteral("updateSettings");
inline const QString copyPassword = QStringLiteral("copypassword");

} // namespace OstrelAction

// Message types that the helper reads or writes.
namespace OstrelType {
inline const QString settings = QStringLiteral("Settings");
inline const QString status = QStringLiteral("status");
inline const QString login = QStringLiteral("login");
inline const QString settingsOutgoing = QStringLiteral("settings");
// The kinds of unlock a "lockApp" asks for.
inline const QString lockQuickUnlock = QStringLiteral("LOCKTYPEQUICKUNLOCK");
inline const QString lockMasterPassword = QStringLiteral("LOCKTYPEMASTERPASSWORD");
// An unlock by fingerprint, sent without a secret.
inline const QString lockTouchId = QStringLiteral("LOCKTYPEMAC_TOUCH_ID");
// The main application's verdict on an unlock: action "unlockApp" for
// success, any other for failure.
inline const QString unlockVerdict = QStringLiteral("unlock");
// The kinds of "showItems" list.
inline const QString searchList = QStringLiteral("search");
inline const QString domainList = QStringLiteral("domain");
inline const QString recentList = QStringLiteral("recent");
} // namespace OstrelType

// Keys inside a message's "data" and "extra".
namespace OstrelKey {
// -- popup, item list, detail page --------------------------------------------
inline const QString uuid = QStringLiteral("uuid");
inline const QString cardUuid = QStringLiteral("CardUUID");
inline const QString searchText = QStringLiteral("searchText");
inline const QString tabUrl = QStringLiteral("tabUrl");
inline const QString url = QStringLiteral("url");
inline const QString isShowButtonShown = QStringLiteral("isShowButtonShown");
inline const QString isPasswordCopy = QStringLiteral("isPasswordCopy");
inline const QString isUsernameCopy = QStringLiteral("isUsernameCopy");
inline const QString isUrlCopy = QStringLiteral("isUrlCopy");
inline const QString isLaunchUrl = QStringLiteral("isLaunchUrl");
inline const QString isCopyTotp = QStringLiteral("isCopyTotp");

// -- detail page ---------------------------------------------------------------
inline const QString uid = QStringLiteral("uid");
inline const QString urlValue = QStringLiteral("urlvalue");
inline const QString isLaunchEmail = QStringLiteral("isLaunchEmail");
inline const QString detailFieldEmail = QStringLiteral("DetailFieldEmail");
inline const QString totpValue = QStringLiteral("totpValue");
inline const QString isCopyToClipboard = QStringLiteral("isCopyToClipboard");
inline const QString detailFieldCopyText = QStringLiteral("DetailFieldCopyText");

// -- the item record of "gotcardwithuuid" (a JSON text in "data") and its
// fields; "uuid" as above ------------------------------------------------------
inline const QString recordIconId = QStringLiteral("iconid");
inline const QString fields = QStringLiteral("fields");
inline const QString note = QStringLiteral("note");
inline const QString label = QStringLiteral("label");
inline const QString value = QStringLiteral("value");
inline const QString fieldType = QStringLiteral("type");
inline const QString sensitive = QStringLiteral("sensitive");
inline const QString isDeleted = QStringLiteral("isdeleted");

// -- unlock view and save dialog -----------------------------------------------
inline const QString masterPassword = QStringLiteral("masterpassword");
inline const QString title = QStringLiteral("title");
inline const QString iconId = QStringLiteral("iconId");
inline const QString isUsernameExist = QStringLiteral("isUsernameExist");
inline const QString existingCards = QStringLiteral("existingCards");
inline const QString matchedCards = QStringLiteral("matchedCards");
inline const QString isPasswordMatched = QStringLiteral("isPasswordMatched");
inline const QString selectedCardUuid = QStringLiteral("selectedCardUUID");
inline const QString updateCardUuid = QStringLiteral("updateCardUUID");
inline const QString newUrlToAdd = QStringLiteral("newUrlToAdd");
inline const QString isUrlAddIntoCard = QStringLiteral("isUrlAddIntoCard");

// -- password history -----------------------------------------------------------
inline const QString password = QStringLiteral("password");
inline const QString updateTime = QStringLiteral("updatetime");
inline const QString domain = QStringLiteral("domain");
} // namespace OstrelKey

// The types of an item record's fields that the detail page tells apart,
// compared with case.
namespace CardFieldType {
inline const QString password = QStringLiteral("password");
inline const QString txnPassword = QStringLiteral("txn_password");
inline const QString totp = QStringLiteral("totp");
inline const QString url = QStringLiteral("url");
inline const QString email = QStringLiteral("email");
// A choice field's type ends with this; its value is "<index>-<option>".
inline const QString optionsSuffix = QStringLiteral("_options");
} // namespace CardFieldType

#endif
