#include "platform/StrovaLog.h"

// Warnings show by default; debug and info only when QT_LOGGING_RULES asks for them.
Q_LOGGING_CATEGORY(lcNetwork, "strova.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFeed, "strova.feed", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStore, "strova.store", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModel, "strova.model", QtWarningMsg)
