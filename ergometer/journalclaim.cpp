#include "ergometer/journalclaim.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

JournalClaim::JournalClaim(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a journal's name on something that is no file must not
    // hang the start.
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        m_state = errno == ENOENT ? State::Gone : State::Failed;
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat opened = {};
    if (::fstat(m_fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        m_error = QStringLiteral("not a regular file");
        return;
    }
    if (!Lock(m_fd)) {
        m_state = errno == EWOULDBLOCK ? State::Held : State::Failed;
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // The claim that held it before may have removed or renamed it while this
    // one waited its turn: the lock is then on a file nobody will see again.
    struct stat named = {};
    if (::stat(name.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        m_state = State::Gone;
        return;
    }
    m_state = State::Claimed;
}

JournalClaim::~JournalClaim()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool JournalClaim::Lock(int fd)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}
