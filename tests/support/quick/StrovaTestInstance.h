#pragma once
// A singleton of the StrovaTest QML module whose one object the test program makes itself:
// one that holds parts living across the test files, or parts that must exist before any
// QML asks for the shared model. The program hands the object over with provide() before
// the QML is loaded; every engine then gets that object and never deletes it. A fixture
// that nobody provided is a loud failure, not a quietly made second one.
//
//   class NewsFixture : public QObject, public StrovaTestInstance<NewsFixture>
//   { Q_OBJECT QML_ELEMENT QML_SINGLETON ... };
//   NewsFixture::provide(m_fixture.get());

#include <QQmlEngine>

#include <type_traits>

template <typename T>
class StrovaTestInstance
{
public:
    static void provide(T *instance) { s_instance = instance; }

    // The engine's factory of the singleton.
    static T *create(QQmlEngine *, QJSEngine *)
    {
        // QML makes a default-constructible type itself, one per engine, and never calls this.
        static_assert(!std::is_default_constructible_v<T>, "a provided fixture takes what it is given");
        if (!s_instance)
            qFatal("%s was not provided before the QML asked for it", T::staticMetaObject.className());
        QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
        return s_instance;
    }

private:
    inline static T *s_instance = nullptr;
};
