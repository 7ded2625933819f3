#pragma once

#include <functional>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// A child process that runs Work as another user and then stays until the object ends,
// so that what Work opened stays open: a socket another user holds, say. Only root can
// start one; Done() says whether Work ran and succeeded.
class TOtherUserProcess
{
public:
    static constexpr uid_t OtherUser = 65534;

    explicit TOtherUserProcess(const std::function<bool()>& Work)
    {
        int Ready[2];
        if (::pipe(Ready) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            ::close(Ready[0]);
            const char Result = ::setgroups(0, nullptr) == 0 && ::setgid(OtherUser) == 0 &&
                                        ::setuid(OtherUser) == 0 && Work()
                                    ? 'y'
                                    : 'n';
            if (::write(Ready[1], &Result, 1) == 1)
                ::pause();
            ::_exit(0);
        }
        ::close(Ready[1]);
        char Result = 'n';
        FDone = FPid > 0 && ::read(Ready[0], &Result, 1) == 1 && Result == 'y';
        ::close(Ready[0]);
    }
    ~TOtherUserProcess()
    {
        if (FPid <= 0)
            return;
        ::kill(FPid, SIGKILL);
        ::waitpid(FPid, nullptr, 0);
    }
    TOtherUserProcess(const TOtherUserProcess&) = delete;
    TOtherUserProcess& operator=(const TOtherUserProcess&) = delete;

    bool Done() const { return FDone; }

private:
    pid_t FPid = -1;
    bool FDone = false;
};
