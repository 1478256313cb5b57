// Latitude and longitude (degrees) to and from the world window's local
// metres (x east, z south).
#pragma once

float X_with_latlon(float lat, float lon);
float Z_with_lat(float lat);
float lon_with_xz(float x, float z);
float lat_with_z(float z);
// A place of the loaded window, (x, z), as a window loaded afresh with its
// south-west corner at (lat_sou, lon_wes) has it, in double precision: x from
// that window's west edge at the place's own latitude, z from its south edge.
// The loaded window's squares keep the x frame of the load they came with,
// so after a slide its own corner is no such reference.
void xz_in_window_at(double x, double z, int lat_sou, int lon_wes, double* wx, double* wz);
// A latitude and longitude as a window loaded afresh with its south-west
// corner at (lat_sou, lon_wes) has it, in double precision.
void xz_of_latlon_at(double lat, double lon, int lat_sou, int lon_wes, double* x, double* z);
