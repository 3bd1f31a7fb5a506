/* hold-lock FILE SECONDS: holds a write lock on FILE (made if missing) for SECONDS, as a
   package manager holds its locks (fcntl record locks), then lets go. Prints "held" once
   the lock is taken. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const int fd = open(argv[1], O_RDWR | O_CREAT, 0640);
    struct flock lock = {0};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fd < 0 || fcntl(fd, F_SETLK, &lock) != 0) {
        perror(argv[1]);
        return 1;
    }
    puts("held");
    fflush(stdout);
    sleep((unsigned)atoi(argv[2]));
    return 0;
}
