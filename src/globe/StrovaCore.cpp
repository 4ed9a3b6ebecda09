#include "globe/StrovaCore.h"

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/StrovaSettings.h"
#include "platform/StrovaPersistence.h"

#include <QCoreApplication>

StrovaCore::StrovaCore(const Options &options)
    : m_settings(options.settingsFile.isEmpty() ? std::make_unique<StrovaPersistence>()
                                                : std::make_unique<StrovaPersistence>(options.settingsFile))
    // The language lives in the shared model, built last: the client and the store read
    // it through it at each request.
    , m_server(std::make_unique<StrovaServer>(options.serviceUrl, [this] { return language(); }))
    , m_store(std::make_unique<StrovaDAOImpl>(options.databaseFile, [this] { return languageType(); }, m_server.get()))
    , m_model(std::make_unique<StrovaModel>(m_settings.get(), m_store.get(), m_server.get()))
{
    StrovaModel::setInstance(m_model.get());
    if (StrovaModel::isKnownLanguage(options.language))
        m_model->settings()->setLanguage(options.language);
}

StrovaCore::~StrovaCore()
{
    // Parts go in the reverse order; nothing reads the model's language once it is gone.
    m_model.reset();
    m_store.reset();
    m_server.reset();
    // The records the model's lists held are let go with deleteLater, and a core goes
    // when no event loop runs any more (after the application's exec(), at the end of a
    // test): they are deleted now, not left behind with the events the application
    // drops unsent when it ends.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString StrovaCore::language() const
{
    return m_model ? m_model->language() : StrovaConstant::ZH_CN;
}

int StrovaCore::languageType() const
{
    return StrovaModel::leaguageTypeOf(language());
}
