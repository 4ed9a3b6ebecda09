#pragma once
// The parts of one Strova run, built in order and handed what each needs: the settings
// file, the service client, the reference name store and the shared model, which becomes
// the one QML and the screens use. The program builds one after its process-wide set-up
// (translations, the user's database file); tests build their own.

#include <QString>

#include <memory>

class StrovaDAOImpl;
class StrovaModel;
class StrovaPersistence;
class StrovaServer;

class StrovaCore
{
public:
    struct Options
    {
        // The match data service's base URL (a final "/" is added when missing).
        QString serviceUrl;
        // The SQLite file of the name store (see StrovaDAOImpl::prepareDatabaseFile).
        QString databaseFile;
        // The settings file; empty: the user's ($XDG_CONFIG_HOME/Strova/Strova.ini).
        QString settingsFile;
        // A language chosen for this start ("zh_CN", "zh_TW", "en_US"; empty: the stored
        // one, else simplified Chinese); it is stored as the user's choice.
        QString language;
    };

    explicit StrovaCore(const Options &options);
    // Destroyed outside any event handler, while the application object exists.
    ~StrovaCore();
    StrovaCore(const StrovaCore &) = delete;
    StrovaCore &operator=(const StrovaCore &) = delete;

    StrovaPersistence *settings() const { return m_settings.get(); }
    StrovaServer *server() const { return m_server.get(); }
    StrovaDAOImpl *store() const { return m_store.get(); }
    StrovaModel *model() const { return m_model.get(); }

private:
    QString language() const;
    int languageType() const;

    std::unique_ptr<StrovaPersistence> m_settings;
    std::unique_ptr<StrovaServer> m_server;
    std::unique_ptr<StrovaDAOImpl> m_store;
    std::unique_ptr<StrovaModel> m_model;
};
