#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

// 4x4 float matrix acting on column vectors (M * v); m[row][col]. Projections are for a view
// space that looks down +z (left-handed) and map near..far to -1..1 in normalised depth.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  float& operator()(int row, int col) { return m[row][col]; }
  float operator()(int row, int col) const { return m[row][col]; }
  bool operator==(const Matrix4x4& o) const;

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;

  Vector4 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
  Vector4 GetRow(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
  void SetColumn(int c, Vector4 v);
  void SetRow(int r, Vector4 v);
  Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }

  // Zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  // Full projective transform (divides by w).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: rotation, scale and translation, no divide.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;

  // Scale first, then rotation, then translation.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  static Matrix4x4 Inverse(const Matrix4x4& a) { return a.inverse(); }
  // fovY in degrees.
  static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};

}  // namespace platform
