#include <QtTest>
class Test_tuplanta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() {}
};
QTEST_MAIN(Test_tuplanta)
#include "test_tuplanta.moc"
