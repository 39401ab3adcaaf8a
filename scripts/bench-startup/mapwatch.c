/* mapwatch - starts a program on the X display $DISPLAY and reports when its
 * windows are mapped.
 *
 * Usage: mapwatch TITLE IDLE_MS PROGRAM [ARGUMENT...]
 *
 * Prints one line "first MS target MS rss KB": the milliseconds from the exec
 * to the first window being mapped and to the first window whose title starts
 * with TITLE being mapped (an empty TITLE: the first window), then the
 * program's resident memory IDLE_MS milliseconds later. The program is then
 * ended. Needs a display without a window manager, where top-level windows
 * are mapped straight onto the root window. Exits with 1 when no such window
 * appears within ten seconds. */

#define _POSIX_C_SOURCE 200809L
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Whether the window's WM_NAME starts with `prefix`. */
static int title_starts_with(xcb_connection_t* x, xcb_window_t window, const char* prefix) {
    size_t wanted = strlen(prefix);
    if (wanted == 0) return 1;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        NULL);
    if (reply == NULL) return 0;
    int length = xcb_get_property_value_length(reply);
    int match = (size_t)length >= wanted && memcmp(xcb_get_property_value(reply), prefix, wanted) == 0;
    free(reply);
    return match;
}

static long resident_kb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    if (file == NULL) return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, file) != NULL)
        if (sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    fclose(file);
    return kb;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: mapwatch TITLE IDLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const char* title = argv[1];
    int idle = atoi(argv[2]);
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "mapwatch: no display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), NULL));

    double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    double first = -1, target = -1;
    struct pollfd fd = {.fd = xcb_get_file_descriptor(x), .events = POLLIN};
    while (target < 0 && now_ms() - start < 10000) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x)) != NULL) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                double at = now_ms() - start;
                xcb_window_t window = ((xcb_map_notify_event_t*)event)->window;
                if (first < 0) first = at;
                if (target < 0 && title_starts_with(x, window, title)) target = at;
            }
            free(event);
        }
        if (target < 0) poll(&fd, 1, 100);
    }
    int status = 0;
    if (target >= 0) {
        struct timespec pause = {.tv_sec = idle / 1000, .tv_nsec = (idle % 1000) * 1000000L};
        nanosleep(&pause, NULL);
        printf("first %.1f target %.1f rss %ld\n", first, target, resident_kb(child));
    } else {
        fprintf(stderr, "mapwatch: no window \"%s\" within ten seconds\n", title);
        status = 1;
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    xcb_disconnect(x);
    return status;
}
