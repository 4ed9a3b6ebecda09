#pragma once
// Strova's logging categories. Debug and info messages are off unless switched on with
// QT_LOGGING_RULES, e.g. QT_LOGGING_RULES="strova.network.debug=true" or "strova.*.debug=true":
//   strova.network  every request to the match data service and how it ended
//   strova.feed     the live feed: version polls, the fetch lock, increments handed on
//   strova.store    the reference name store: its database file, SQL errors, service answers
//   strova.model    the shared model: settings read and written, language switches

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcFeed)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
